// CHK00244 observation lines of a receiving-note line (ADMANRMO): code "1"
// puts each line's text into the entry its line number gives and returns
// the highest line number placed. Every code first clears the line number
// ("00") and the 99 entries. RESULT-CODE is part of the list but is never
// written: the caller finds there what it put in.
//
// A program that asks for the texts of every line of a note, one note after
// the other (the receiving-note print), holds a NoteReadsBatch
// (pgms/common/note_window.hpp) for its run: while it is open, the texts of
// a range of notes (all their lines, "000" and "ZZZ" too) are read in one
// statement and the calls for those notes answer from that read. A line key
// holding a blank, and a note the window cannot answer, are read line by
// line. The answers are the ones the line's own statement gives.
#include <string>
#include <string_view>

#include "pgms/LKP/shared_reads.hpp"
#include "pgms/common/note_window.hpp"
#include "routines/CHK/CHK00244.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace chk00244_local {
namespace {

// Parameters, counted from 1.
enum : std::size_t { kNote = 2, kNoteLine, kHighest, kObservations };

// The driver's code for a fetch past the last row.
constexpr int kNoData = 100;

// What identifies a note's texts beside its number: company, unit and the
// session.
void session_key(Reading& r, std::string& k) {
    k.clear();
    for (const ArgView* a : {&r.company(), &r.unit(), &r.database_type(), &r.env_handle(), &r.conn_handle()}) {
        k += a->str();
        k += '\0';
    }
}

class CHK00244 : public Routine<CHK00244, 10, 3, 2, kObservationRows * kObservationWidth> {
public:
    static constexpr ResultAtEntry result_at_entry = ResultAtEntry::as_passed;
    // A step that meets a data failure puts back what entry() leaves (the
    // step writes nothing else), without a copy of the 99 entries per call.
    static constexpr OnFailure on_failure = OnFailure::enter_again;

    void entry(Reading& r) {
        put_text(r.p(kHighest), "00");
        put_text(r.p(kObservations), {});
    }

private:
    void lines(Reading& r) {
        const std::string_view line = r.p(kNoteLine).str();
        if (line.find(' ') == std::string_view::npos && pgms::NoteReadsBatch::open()) {
            session_key(r, session_);
            const auto held = window_.rows(r.db(), session_, r.p(kNote).str(),
                                           [&](std::string_view first, std::string_view last) {
                                               auto s = Reading::statement();
                                               s << "SELECT ANRMO_NUM_NRM,ANRMO_LINHA_NRM,ANRMO_LINHA,"
                                                    "ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_EMPRESA = ";
                                               s.text(r.company().str()) << " AND ANRMO_UNIDADE = ";
                                               s.text(r.unit().str()) << " AND ANRMO_NUM_NRM >= ";
                                               s.text(first) << " AND ANRMO_NUM_NRM <= ";
                                               s.text(last) << " ORDER BY ANRMO_NUM_NRM,ANRMO_LINHA_NRM,ANRMO_LINHA";
                                               return s;
                                           });
            if (held) {
                answer_from_note(r, line, *held);
                return;
            }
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

    // The line's texts from its note's rows: what read_observations places
    // from the line's own statement.
    void answer_from_note(Reading& r, std::string_view line, std::span<const std::string> rows) {
        // The entries are blank already: every call clears them first (entry()).
        const auto area = r.p(kObservations).bytes().first(kObservationRows * kObservationWidth);
        std::size_t highest = 0;
        for (const std::string& row : rows)
            if (window_.field(row, 0) == line) place_observation(area, window_.field(row, 1), window_.field(row, 2), highest);
        r.rc = kNoData;  // what the line's own read leaves after its last row
        put_number(r.p(kHighest).bytes(), 0, Decimal(static_cast<long long>(highest)));
    }

    // The note's texts: line key, text number, text.
    pgms::NoteWindow window_{{{3, db::Kind::Text}, {2, db::Kind::Digits}, {kObservationWidth, db::Kind::Text}}};
    std::string session_;

public:
    static constexpr Function<CHK00244> functions[] = {{'1', &CHK00244::lines}};
};

ERP_REGISTER_PROGRAM(CHK00244, routines::CHK00244);

}  // namespace
}  // namespace chk00244_local
}  // namespace erp::chk
