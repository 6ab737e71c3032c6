// Readers of a receiving note's billing, which the receiving-note print
// calls once per note. Each clears its count ("00") and its whole table
// first, then fills one entry per row in key order, at most 20; dates come
// as DDMMYYYY, amounts as digits 10.2 and rates as digits 2.2 (magnitudes).
// None has a result code: a failed read (reported through STDR0015) shows
// as the entries read so far.
//
// While a NoteReadsBatch is open (pgms/common/note_window.hpp: the
// receiving-note print holds one) each reads the rows of a range of notes
// in one statement and answers the notes of that range from them: the same
// entries its note's own statement gives.
//
// CHK00065 the note's instalments (ADMANRDP): (1) note number digits 10,
// (2) total of the instalments digits 10.2 (out), (3) count digits 2 (out),
// (4) table X(1580) (out: 20 entries of 79: due date 8, document 5,
// currency 5, value 12, text 48, one blank); then company, unit, database
// type and the two handles. The fiscal files call it with a table of 620
// characters in (4) (20 entries of 31: due date 8, document 5, currency 5,
// value 12, one blank); the routine takes its arguments whole and tells the
// two forms by the width of (4).
//
// CHK00246 the note's freight bills (ADMANRCF): (1) function code "1" (any
// other code gives the cleared table), (2) note number digits 10, (3) count
// digits 2 (out), (4) table X(3120) (out: 20 entries of 156: bill number
// 11, carrier digits 5, registration, issue and arrival dates, fiscal
// operation code 4, invoice type 3, number 10, series 3, freight value, then
// base, rate and value of ICMS, PIS and COFINS); then the tail.
//
// CHK00245 the instalments of those freight bills (ADMANRCP): (1) note
// number digits 10, (2) count digits 2 (out), (3) table X(1680) (out: 20
// entries of 84: bill number 11, payment date 8, document 5, value 12, 48
// blanks); then the tail.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "pgms/common/argument_shapes.hpp"
#include "pgms/common/note_window.hpp"
#include "pgms/common/numeric_text.hpp"
#include "pgms/common/routine_kit.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00065.hpp"
#include "routines/CHK/CHK00245.hpp"
#include "routines/CHK/CHK00246.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

using routine_kit::context;
using routine_kit::numeric_text_to_display;
using routine_kit::put;
namespace receiving_note_readers_local {
namespace {

constexpr std::size_t kEntries = 20;
// Every column is fetched as text of this width.
constexpr std::size_t kColumnWidth = 40;
constexpr std::size_t kMaxFields = 19;

// How a column of the row goes into the entry.
enum class Put { text, date, amount, rate, digits };

struct EntryField {
    std::size_t width;  // in the entry
    Put put;
};

// A numeric column's magnitude as digits int.dec, cut as a MOVE cuts.
std::string magnitude(std::string_view text, std::size_t int_digits, std::size_t decimals) {
    std::string s(int_digits + decimals + 1, '0');
    numeric_text_to_display(text, {s.data(), s.size()}, int_digits + 1, decimals);
    std::string out = s.substr(1);
    // The sign rides on the last digit: keep the digit, drop the sign.
    char& last = out.back();
    if (last >= 'p' && last <= 'y') last = static_cast<char>(last - 0x40);
    return out;
}

std::string entry_value(std::string_view column, const EntryField& f) {
    switch (f.put) {
        case Put::date: {
            // YYYYMMDD stored, DDMMYYYY handed out; no date gives zeros.
            if (column.size() < 8 || column.substr(0, 8).find_first_not_of("0123456789") != std::string_view::npos)
                return std::string(8, '0');
            return ymd_to_dmy(column.substr(0, 8));
        }
        case Put::amount: return magnitude(column, 10, 2);
        case Put::rate: return magnitude(column, 2, 2);
        case Put::digits: {
            std::string v(column.substr(0, f.width));
            v.resize(f.width, ' ');
            if (v.find_first_not_of("0123456789") != std::string::npos) return std::string(f.width, '0');
            return v;
        }
        case Put::text: break;
    }
    std::string v(column.substr(0, f.width));
    v.resize(f.width, ' ');
    return v;
}

// Clears the table and the count, then fills one entry per row that
// `next_row` gives (it returns the row's columns, or false at the end), at
// most 20; the count follows. Returns the entries filled.
template <class NextRow>
std::size_t fill_entries(std::span<const EntryField> fields, std::size_t width, const ArgView& count,
                         const ArgView& table, NextRow&& next_row) {
    std::memset(table.data, ' ', table.size);
    std::memcpy(count.data, "00", 2);
    std::size_t n = 0;
    std::array<std::string_view, kMaxFields> columns;
    std::string entry;
    while (n < kEntries && next_row(columns)) {
        entry.clear();
        for (std::size_t i = 0; i < fields.size(); ++i) entry += entry_value(columns[i], fields[i]);
        entry.resize(width, ' ');
        std::memcpy(table.data + n * width, entry.data(), width);
        ++n;
    }
    Num<2> c(Decimal(static_cast<std::int64_t>(n)));
    std::memcpy(count.data, c.b, 2);
    return n;
}

// Reads the rows of `sql` into the entries of `table` (entry width `width`,
// the fields in column order) and the count; clears both first. Returns
// the entries read.
std::size_t read_entries(const db::DbContext& ctx, const db::SqlBuilder& sql, std::span<const EntryField> fields,
                         std::size_t width, const ArgView& count, const ArgView& table) {
    std::vector<std::array<char, kColumnWidth>> columns(fields.size());
    db::Query q(ctx);
    q.exec(sql);
    for (auto& c : columns) q.bind(std::span<char>(c.data(), c.size()), db::Kind::Text);
    const std::size_t n = fill_entries(fields, width, count, table, [&](auto& out) {
        if (!q.fetch()) return false;
        for (std::size_t i = 0; i < columns.size(); ++i) out[i] = std::string_view(columns[i].data(), kColumnWidth);
        return true;
    });
    q.close();
    return n;
}

// The same from the rows a batch's window holds for the note.
std::size_t held_entries(const pgms::NoteWindow& window, std::span<const std::string> rows,
                         std::span<const EntryField> fields, std::size_t width, const ArgView& count,
                         const ArgView& table) {
    std::size_t next = 0;
    return fill_entries(fields, width, count, table, [&](auto& out) {
        if (next == rows.size()) return false;
        for (std::size_t i = 0; i < fields.size(); ++i) out[i] = window.field(rows[next], i);
        ++next;
        return true;
    });
}

// A window of `columns` columns, each fetched as the reader's own read
// fetches it.
pgms::NoteWindow entries_window(std::size_t columns) {
    return pgms::NoteWindow(std::vector<pgms::NoteWindow::Column>(columns, {kColumnWidth, db::Kind::Text}));
}

// What tells one session's notes from another's: company, unit and the
// connection.
std::string session_of(const ArgView& company, const ArgView& unit, const ArgView& type, const ArgView& env,
                       const ArgView& conn) {
    std::string k;
    for (const ArgView* a : {&company, &unit, &type, &env, &conn}) {
        k.append(a->data, a->size);
        k += '\0';
    }
    return k;
}

// A table of a note's detail rows: its note-number column, the columns a
// reader reads (after the note number), the table, the prefix of its
// company and unit columns and the order within a note.
struct NoteTable {
    db::Literal note;
    db::Literal columns;
    db::Literal table;
    db::Literal prefix;
    db::Literal order;
};

// SELECT [note,]columns FROM table WHERE prefix_EMPRESA = ... AND
// prefix_UNIDADE = ... AND ...
db::SqlBuilder note_select(const NoteTable& t, bool with_note, const ArgView& company, const ArgView& unit) {
    db::SqlBuilder sql;
    sql << "SELECT ";
    if (with_note) sql << t.note << ",";
    sql << t.columns << " FROM " << t.table << " WHERE " << t.prefix << "_EMPRESA = ";
    sql.text(company.str()) << " AND " << t.prefix << "_UNIDADE = ";
    sql.text(unit.str()) << " AND " << t.note;
    return sql;
}

// The entries of one note's rows, into `table` and `count`: from the rows
// the reader's window holds while a batch is open (read for a range of
// notes: ... AND note >= first AND note <= last ORDER BY note, order), else
// from the note's own statement (... AND note = number ORDER BY order).
// Returns the entries filled.
std::size_t note_entries(pgms::NoteWindow& window, const NoteTable& t, std::span<const EntryField> fields,
                         std::size_t width, const ArgView& number, const ArgView& company, const ArgView& unit,
                         const ArgView& type, const ArgView& env, const ArgView& conn, const ArgView& count,
                         const ArgView& table) {
    const db::DbContext ctx = context(type, env, conn);
    if (const auto held = window.rows(ctx, session_of(company, unit, type, env, conn), number.str(),
                                      [&](std::string_view first, std::string_view last) {
                                          db::SqlBuilder sql = note_select(t, true, company, unit);
                                          sql << " >= ";
                                          sql.text(first) << " AND " << t.note << " <= ";
                                          sql.text(last) << " ORDER BY " << t.note << "," << t.order;
                                          return sql;
                                      }))
        return held_entries(window, *held, fields, width, count, table);
    db::SqlBuilder sql = note_select(t, false, company, unit);
    sql << " = ";
    sql.text(number.str()) << " ORDER BY " << t.order;
    return read_entries(ctx, sql, fields, width, count, table);
}

class CHK00065 : public Program {
public:
    using PrintList = Params<10, 12, 2, kEntries * 79, 2, 8, 15, 4, 4>;
    using FiscalList = Params<10, 12, 2, kEntries * 31, 2, 8, 15, 4, 4>;
    std::span<const std::size_t> parameters() const override { return Params<10>::list(); }
    bool whole_arguments() const override { return true; }
    int run(Args whole) override {
        const bool fiscal = whole.size() > 3 && whole[3].size == kEntries * 31;
        const auto a = fit("CHK00065", whole, fiscal ? FiscalList::list() : PrintList::list());
        const std::size_t width = fiscal ? 31 : 79;
        static constexpr EntryField kFields[] = {
            {8, Put::date}, {5, Put::text}, {5, Put::text}, {12, Put::amount}, {48, Put::text}};
        // The short form leaves the text out.
        static constexpr EntryField kFiscalFields[] = {
            {8, Put::date}, {5, Put::text}, {5, Put::text}, {12, Put::amount}, {0, Put::text}};
        const std::span<const EntryField> fields = fiscal ? std::span<const EntryField>(kFiscalFields)
                                                          : std::span<const EntryField>(kFields);
        static constexpr NoteTable kInstalments{
            "ANRDP_NUM_NRM", "ANRDP_DATA_VENC,ANRDP_DOCUMENTO,ANRDP_MOEDA,ANRDP_VALOR,ANRDP_TEXTO", "ADMANRDP",
            "ANRDP", "ANRDP_PARCELA"};
        const std::size_t n =
            note_entries(window_, kInstalments, fields, width, a[0], a[4], a[5], a[6], a[7], a[8], a[2], a[3]);
        Decimal total;
        for (std::size_t i = 0; i < n; ++i) total += field_at<NoteInstalment>(a[3].bytes(), i * width).value.value();
        field_at<Num<10, 2>>(a[1].bytes()).set(total);
        return 0;
    }

private:
    pgms::NoteWindow window_ = entries_window(5);
};
ERP_REGISTER_PROGRAM(CHK00065, routines::CHK00065);

class CHK00246 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 2, kEntries * 156, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        static constexpr EntryField kFields[] = {
            {11, Put::text},   {5, Put::digits},  {8, Put::date},    {8, Put::date},   {8, Put::date},
            {4, Put::text},    {3, Put::text},    {10, Put::text},   {3, Put::text},   {12, Put::amount},
            {12, Put::amount}, {4, Put::rate},    {12, Put::amount}, {12, Put::amount}, {4, Put::rate},
            {12, Put::amount}, {12, Put::amount}, {4, Put::rate},    {12, Put::amount}};
        if (a[0].data[0] != '1') {
            std::memset(a[3].data, ' ', a[3].size);
            std::memcpy(a[2].data, "00", 2);
            return 0;
        }
        static constexpr NoteTable kBills{
            "ANRCF_NUM_NRM",
            "ANRCF_NUM_CONHEC,ANRCF_TRANSPORTADORA,ANRCF_DATA_CAD,ANRCF_DATA_EMISSAO,ANRCF_DATA_CHE,"
            "ANRCF_COD_FISCAL,ANRCF_TIPO_NF,ANRCF_NUM_NF,ANRCF_SERIE_NF,ANRCF_VALOR_FRETE,ANRCF_BASE_ICMS,"
            "ANRCF_PERC_ICMS,ANRCF_VALOR_ICMS,ANRCF_BASE_PIS,ANRCF_PERC_PIS,ANRCF_VALOR_PIS,ANRCF_BASE_COFINS,"
            "ANRCF_PERC_COFINS,ANRCF_VALOR_COFINS",
            "ADMANRCF", "ANRCF", "ANRCF_NUM_CONHEC"};
        note_entries(window_, kBills, kFields, 156, a[1], a[4], a[5], a[6], a[7], a[8], a[2], a[3]);
        return 0;
    }

private:
    pgms::NoteWindow window_ = entries_window(19);
};
ERP_REGISTER_PROGRAM(CHK00246, routines::CHK00246);

class CHK00245 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<10, 2, kEntries * 84, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        static constexpr EntryField kFields[] = {
            {11, Put::text}, {8, Put::date}, {5, Put::text}, {12, Put::amount}};
        static constexpr NoteTable kBillInstalments{"ANRCP_NUM_NRM",
                                                    "ANRCP_NUM_CONHEC,ANRCP_DATA_PGTO,ANRCP_DOCUMENTO,ANRCP_VALOR",
                                                    "ADMANRCP", "ANRCP", "ANRCP_NUM_CONHEC,ANRCP_PARCELA"};
        note_entries(window_, kBillInstalments, kFields, 84, a[0], a[3], a[4], a[5], a[6], a[7], a[1], a[2]);
        return 0;
    }

private:
    pgms::NoteWindow window_ = entries_window(4);
};
ERP_REGISTER_PROGRAM(CHK00245, routines::CHK00245);

}  // namespace
}  // namespace receiving_note_readers_local
}  // namespace erp::outside
