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

// One row's columns, in the order the reader's statement selects them.
using Columns = std::span<const std::string_view>;

// How a reader's row goes into its entry: the columns it selects and the
// function that writes them into the entry's fields.
template <class Row>
struct RowFill {
    std::size_t columns;
    void (*fill)(Row&, Columns);
};

// A text column, cut or padded with blanks.
template <std::size_t N>
void put_text(Text<N>& field, std::string_view column) {
    field.set(column);
}

// YYYYMMDD stored, DDMMYYYY handed out; no date gives zeros.
void put_date(Num<8>& field, std::string_view column) {
    if (column.size() < 8 || column.substr(0, 8).find_first_not_of("0123456789") != std::string_view::npos)
        field.clear();
    else
        text_store(field.bytes(), ymd_to_dmy(column.substr(0, 8)));
}

// A numeric column's magnitude, cut as a MOVE cuts.
template <int I, int D>
void put_magnitude(Num<I, D>& field, std::string_view column) {
    std::string s(I + D + 1, '0');
    numeric_text_to_display(column, {s.data(), s.size()}, I + 1, D);
    std::string out = s.substr(1);
    // The sign rides on the last digit: keep the digit, drop the sign.
    char& last = out.back();
    if (last >= 'p' && last <= 'y') last = static_cast<char>(last - 0x40);
    text_store(field.bytes(), out);
}

// A column of digits as it stands; anything else (a blank too) gives zeros.
template <int I>
void put_digits(Num<I>& field, std::string_view column) {
    std::string v(column.substr(0, I));
    v.resize(I, ' ');
    if (v.find_first_not_of("0123456789") != std::string::npos)
        field.clear();
    else
        text_store(field.bytes(), v);
}

// Clears the table (to blanks) and the count, then fills one entry per row
// that `next_row` gives (it returns the row's columns, or false at the
// end), at most 20; the count follows. Returns the entries filled.
template <class Row, class NextRow>
std::size_t fill_entries(const RowFill<Row>& row, const ArgView& count, const ArgView& table, NextRow&& next_row) {
    std::memset(table.data, ' ', table.size);
    Num<2>& counted = field_at<Num<2>>(count.bytes());
    counted.clear();
    std::size_t n = 0;
    std::array<std::string_view, kMaxFields> columns;
    while (n < kEntries && next_row(columns)) {
        row.fill(field_at<Row>(table.bytes(), n * sizeof(Row)), Columns(columns.data(), row.columns));
        ++n;
    }
    counted.set(Decimal(static_cast<std::int64_t>(n)));
    return n;
}

// Reads the rows of `sql` into the entries of `table` and the count;
// clears both first. Returns the entries read.
template <class Row>
std::size_t read_entries(const db::DbContext& ctx, const db::SqlBuilder& sql, const RowFill<Row>& row,
                         const ArgView& count, const ArgView& table) {
    std::vector<std::array<char, kColumnWidth>> columns(row.columns);
    db::Query q(ctx);
    q.exec(sql);
    for (auto& c : columns) q.bind(std::span<char>(c.data(), c.size()), db::Kind::Text);
    const std::size_t n = fill_entries(row, count, table, [&](auto& out) {
        if (!q.fetch()) return false;
        for (std::size_t i = 0; i < columns.size(); ++i) out[i] = std::string_view(columns[i].data(), kColumnWidth);
        return true;
    });
    q.close();
    return n;
}

// The same from the rows a batch's window holds for the note.
template <class Row>
std::size_t held_entries(const pgms::NoteWindow& window, std::span<const std::string> rows, const RowFill<Row>& row,
                         const ArgView& count, const ArgView& table) {
    std::size_t next = 0;
    return fill_entries(row, count, table, [&](auto& out) {
        if (next == rows.size()) return false;
        for (std::size_t i = 0; i < row.columns; ++i) out[i] = window.field(rows[next], i);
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
template <class Row>
std::size_t note_entries(pgms::NoteWindow& window, const NoteTable& t, const RowFill<Row>& row,
                         const ArgView& number, const ArgView& company, const ArgView& unit, const ArgView& type,
                         const ArgView& env, const ArgView& conn, const ArgView& count, const ArgView& table) {
    const db::DbContext ctx = context(type, env, conn);
    if (const auto held = window.rows(ctx, session_of(company, unit, type, env, conn), number.str(),
                                      [&](std::string_view first, std::string_view last) {
                                          db::SqlBuilder sql = note_select(t, true, company, unit);
                                          sql << " >= ";
                                          sql.text(first) << " AND " << t.note << " <= ";
                                          sql.text(last) << " ORDER BY " << t.note << "," << t.order;
                                          return sql;
                                      }))
        return held_entries(window, *held, row, count, table);
    db::SqlBuilder sql = note_select(t, false, company, unit);
    sql << " = ";
    sql.text(number.str()) << " ORDER BY " << t.order;
    return read_entries(ctx, sql, row, count, table);
}

void fill_instalment(NoteInstalment& e, Columns c) {
    put_date(e.due, c[0]);
    put_text(e.document, c[1]);
    put_text(e.currency, c[2]);
    put_magnitude(e.value, c[3]);
}

class CHK00065 : public Program {
public:
    using PrintList = Params<10, 12, 2, kEntries * sizeof(NoteInstalmentEntry), 2, 8, 15, 4, 4>;
    using FiscalList = Params<10, 12, 2, kEntries * sizeof(NoteInstalmentShortEntry), 2, 8, 15, 4, 4>;
    std::span<const std::size_t> parameters() const override { return Params<10>::list(); }
    bool whole_arguments() const override { return true; }
    int run(Args whole) override {
        const bool fiscal = whole.size() > 3 && whole[3].size == kEntries * sizeof(NoteInstalmentShortEntry);
        const auto a = fit("CHK00065", whole, fiscal ? FiscalList::list() : PrintList::list());
        // Both forms select the text; the short one leaves it out.
        static constexpr RowFill<NoteInstalmentEntry> kPrint{5, [](NoteInstalmentEntry& e, Columns c) {
                                                                 fill_instalment(e.instalment, c);
                                                                 put_text(e.text, c[4]);
                                                             }};
        static constexpr RowFill<NoteInstalmentShortEntry> kFiscal{
            5, [](NoteInstalmentShortEntry& e, Columns c) { fill_instalment(e.instalment, c); }};
        const Decimal total = fiscal ? instalments(kFiscal, a) : instalments(kPrint, a);
        field_at<Num<10, 2>>(a[1].bytes()).set(total);
        return 0;
    }

private:
    // Fills the table and the count; returns the total of the instalments.
    template <class Entry>
    Decimal instalments(const RowFill<Entry>& row, const std::vector<ArgView>& a) {
        static constexpr NoteTable kInstalments{
            "ANRDP_NUM_NRM", "ANRDP_DATA_VENC,ANRDP_DOCUMENTO,ANRDP_MOEDA,ANRDP_VALOR,ANRDP_TEXTO", "ADMANRDP",
            "ANRDP", "ANRDP_PARCELA"};
        const std::size_t n = note_entries(window_, kInstalments, row, a[0], a[4], a[5], a[6], a[7], a[8], a[2], a[3]);
        Decimal total;
        for (std::size_t i = 0; i < n; ++i)
            total += field_at<Entry>(a[3].bytes(), i * sizeof(Entry)).instalment.value.value();
        return total;
    }

    pgms::NoteWindow window_ = entries_window(5);
};
ERP_REGISTER_PROGRAM(CHK00065, routines::CHK00065);

class CHK00246 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 2, kEntries * sizeof(FreightBillEntry), 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '1') {
            std::memset(a[3].data, ' ', a[3].size);
            field_at<Num<2>>(a[2].bytes()).clear();
            return 0;
        }
        static constexpr RowFill<FreightBillEntry> kBill{19, [](FreightBillEntry& e, Columns c) {
                                                             put_text(e.bill, c[0]);
                                                             put_digits(e.carrier, c[1]);
                                                             put_date(e.registration_date, c[2]);
                                                             put_date(e.issue_date, c[3]);
                                                             put_date(e.arrival_date, c[4]);
                                                             put_text(e.fiscal_code, c[5]);
                                                             put_text(e.invoice_type, c[6]);
                                                             put_text(e.invoice_number, c[7]);
                                                             put_text(e.series, c[8]);
                                                             put_magnitude(e.freight_value, c[9]);
                                                             put_magnitude(e.icms_base, c[10]);
                                                             put_magnitude(e.icms_rate, c[11]);
                                                             put_magnitude(e.icms_value, c[12]);
                                                             put_magnitude(e.pis_base, c[13]);
                                                             put_magnitude(e.pis_rate, c[14]);
                                                             put_magnitude(e.pis_value, c[15]);
                                                             put_magnitude(e.cofins_base, c[16]);
                                                             put_magnitude(e.cofins_rate, c[17]);
                                                             put_magnitude(e.cofins_value, c[18]);
                                                         }};
        static constexpr NoteTable kBills{
            "ANRCF_NUM_NRM",
            "ANRCF_NUM_CONHEC,ANRCF_TRANSPORTADORA,ANRCF_DATA_CAD,ANRCF_DATA_EMISSAO,ANRCF_DATA_CHE,"
            "ANRCF_COD_FISCAL,ANRCF_TIPO_NF,ANRCF_NUM_NF,ANRCF_SERIE_NF,ANRCF_VALOR_FRETE,ANRCF_BASE_ICMS,"
            "ANRCF_PERC_ICMS,ANRCF_VALOR_ICMS,ANRCF_BASE_PIS,ANRCF_PERC_PIS,ANRCF_VALOR_PIS,ANRCF_BASE_COFINS,"
            "ANRCF_PERC_COFINS,ANRCF_VALOR_COFINS",
            "ADMANRCF", "ANRCF", "ANRCF_NUM_CONHEC"};
        note_entries(window_, kBills, kBill, a[1], a[4], a[5], a[6], a[7], a[8], a[2], a[3]);
        return 0;
    }

private:
    pgms::NoteWindow window_ = entries_window(19);
};
ERP_REGISTER_PROGRAM(CHK00246, routines::CHK00246);

class CHK00245 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<10, 2, kEntries * sizeof(FreightBillInstalmentEntry), 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        static constexpr RowFill<FreightBillInstalmentEntry> kInstalment{
            4, [](FreightBillInstalmentEntry& e, Columns c) {
                put_text(e.bill, c[0]);
                put_date(e.payment, c[1]);
                put_text(e.document, c[2]);
                put_magnitude(e.value, c[3]);
            }};
        static constexpr NoteTable kBillInstalments{"ANRCP_NUM_NRM",
                                                    "ANRCP_NUM_CONHEC,ANRCP_DATA_PGTO,ANRCP_DOCUMENTO,ANRCP_VALOR",
                                                    "ADMANRCP", "ANRCP", "ANRCP_NUM_CONHEC,ANRCP_PARCELA"};
        note_entries(window_, kBillInstalments, kInstalment, a[0], a[3], a[4], a[5], a[6], a[7], a[1], a[2]);
        return 0;
    }

private:
    pgms::NoteWindow window_ = entries_window(4);
};
ERP_REGISTER_PROGRAM(CHK00245, routines::CHK00245);

}  // namespace
}  // namespace receiving_note_readers_local
}  // namespace erp::outside
