// CHK00244 observation lines of a receiving-note line (ADMANRMO): code "1"
// puts each line's text into the entry its line number gives and returns
// the highest line number placed. Every code first clears the line number
// ("00") and the 99 entries. RESULT-CODE is part of the list but is never
// written: the caller finds there what it put in.
// Inside a NoteTextsBatch (CHK00244.hpp) a note's texts are read once for all
// its lines.
#include "pgms/CHK/CHK00244.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "pgms/LKP/shared_reads.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace {

// Parameters, counted from 1.
enum : std::size_t { kNote = 2, kNoteLine, kHighest, kObservations };

// The driver's code for a fetch past the last row.
constexpr int kNoData = 100;

// The texts of the note last read inside a batch: the key it was read for
// and its rows (line key, text number, text) in line-key and number order.
struct NoteTexts {
    int batches = 0;  // the NoteTextsBatch objects alive
    bool loaded = false;
    std::string key;
    std::string asked;  // the key of the call at hand
    struct Text {
        std::string line, number, text;
    };
    std::vector<Text> rows;
};

NoteTexts& note_texts() {
    static NoteTexts t;
    return t;
}

// What identifies a note's texts: company, unit, note and the session.
void note_key(Reading& r, std::string& k) {
    k.clear();
    for (const ArgView* a : {&r.company(), &r.unit(), &r.p(kNote), &r.database_type(), &r.env_handle(),
                             &r.conn_handle()}) {
        k += a->str();
        k += '\0';
    }
}

class CHK00244 : public Routine<CHK00244, 10, 3, 2, kObservationRows * kObservationWidth> {
public:
    static constexpr ResultAtEntry result_at_entry = ResultAtEntry::as_passed;

    void entry(Reading& r) {
        put_text(r.p(kHighest), "00");
        put_text(r.p(kObservations), {});
    }

private:
    void lines(Reading& r) {
        const std::string_view line = r.p(kNoteLine).str();
        if (note_texts().batches > 0 && line.find(' ') == std::string_view::npos && note_loaded(r)) {
            answer_from_note(r, line);
            return;
        }
        // A note number holding letters is no stored note: no row.
        const auto sql = statement_for([&] {
            auto s = Reading::statement();
            s << "SELECT ANRMO_LINHA,ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_EMPRESA = ";
            s.text(r.company().str()) << " AND ANRMO_UNIDADE = ";
            s.text(r.unit().str()) << " AND ANRMO_NUM_NRM = ";
            digits_key(s, r.p(kNote).str()) << " AND ANRMO_LINHA_NRM = ";
            s.text(r.p(kNoteLine).str()) << " ORDER BY ANRMO_LINHA";
            return s;
        });
        if (!sql) return;
        const std::size_t highest = read_observations(r, *sql, r.p(kObservations));
        put_number(r.p(kHighest).bytes(), 0, Decimal(static_cast<long long>(highest)));
    }

    // Reads the texts of every line of the note of this call, unless they
    // are the ones held. False when the note's statement cannot be built or
    // its reading did not end well: the call then reads its line alone.
    bool note_loaded(Reading& r) {
        NoteTexts& t = note_texts();
        // Built into a kept string: a call per line of every note asks.
        std::string& key = t.asked;
        note_key(r, key);
        if (t.loaded && t.key == key) return true;
        t.loaded = false;
        t.rows.clear();
        const auto sql = statement_for([&] {
            auto s = Reading::statement();
            s << "SELECT ANRMO_LINHA_NRM,ANRMO_LINHA,ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_EMPRESA = ";
            s.text(r.company().str()) << " AND ANRMO_UNIDADE = ";
            s.text(r.unit().str()) << " AND ANRMO_NUM_NRM = ";
            digits_key(s, r.p(kNote).str()) << " ORDER BY ANRMO_LINHA_NRM,ANRMO_LINHA";
            return s;
        });
        if (!sql) return false;
        // One statement for every note of the run: prepared once and kept
        // (the builder's form), where the line's own read runs its text.
        Row row{text(3), code(2), text(kObservationWidth)};
        db::Query query(r.db());
        query.exec(*sql);
        row.bind(query);
        for (;;) {
            row.reset();
            if (!query.fetch() || query.last_rc() != 0) break;
            t.rows.push_back({std::string(row(1)), std::string(row(2)), std::string(row(3))});
        }
        r.rc = query.last_rc();
        query.close();
        // A read that ended on its last row leaves the driver's "no data"
        // code; anything else (a failure, a warning) is left to the line's
        // own statement.
        if (query.failed() || r.rc != kNoData) {
            t.rows.clear();
            return false;
        }
        t.key = key;
        t.loaded = true;
        return true;
    }

    // The line's texts from the note read: what read_observations places
    // from the line's own statement.
    void answer_from_note(Reading& r, std::string_view line) {
        const NoteTexts& t = note_texts();
        // The entries are blank already: every call clears them first (entry()).
        const auto area = r.p(kObservations).bytes().first(kObservationRows * kObservationWidth);
        const auto first = std::lower_bound(t.rows.begin(), t.rows.end(), line,
                                            [](const NoteTexts::Text& x, std::string_view l) { return x.line < l; });
        std::size_t highest = 0;
        for (auto it = first; it != t.rows.end() && it->line == line; ++it)
            place_observation(area, it->number, it->text, highest);
        r.rc = kNoData;  // what the line's own read leaves after its last row
        put_number(r.p(kHighest).bytes(), 0, Decimal(static_cast<long long>(highest)));
    }

public:
    static constexpr Function<CHK00244> functions[] = {{'1', &CHK00244::lines}};
};

ERP_REGISTER_PROGRAM(CHK00244, ERP_CHK_PATH("CHK00244"));

}  // namespace

NoteTextsBatch::NoteTextsBatch() { ++note_texts().batches; }

NoteTextsBatch::~NoteTextsBatch() {
    NoteTexts& t = note_texts();
    if (--t.batches == 0) {
        t.loaded = false;
        t.rows.clear();
        t.key.clear();
    }
}

}  // namespace erp::chk
