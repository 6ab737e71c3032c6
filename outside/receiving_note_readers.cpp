// Readers of a receiving note's billing, which the receiving-note print
// calls once per note. Each clears its count ("00") and its whole table
// first, then fills one entry per row in key order, at most 20; dates come
// as DDMMYYYY, amounts as digits 10.2 and rates as digits 2.2 (magnitudes).
// None has a result code: a failed read (reported through STDR0015) shows
// as the entries read so far.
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

#include "outside/argument_shapes.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {
namespace {

constexpr std::size_t kEntries = 20;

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
            return std::string(column.substr(6, 2)) + std::string(column.substr(4, 2)) +
                   std::string(column.substr(0, 4));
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

// Reads the rows of `sql` into the entries of `table` (entry width `width`,
// the fields in column order) and the count; clears both first. Returns
// the entries read.
std::size_t read_entries(const db::DbContext& ctx, const db::SqlBuilder& sql, std::span<const EntryField> fields,
                         std::size_t width, const ArgView& count, const ArgView& table) {
    std::memset(table.data, ' ', table.size);
    std::memcpy(count.data, "00", 2);
    std::vector<std::array<char, 40>> columns(fields.size());
    std::vector<db::Column> binds;
    for (auto& c : columns) binds.push_back({std::span<char>(c.data(), c.size()), db::Kind::Text});
    db::Query q(ctx);
    q.exec(sql);
    for (const db::Column& c : binds) q.bind(c);
    std::size_t n = 0;
    while (n < kEntries && q.fetch()) {
        std::string entry;
        for (std::size_t i = 0; i < fields.size(); ++i)
            entry += entry_value(std::string_view(columns[i].data(), columns[i].size()), fields[i]);
        entry.resize(width, ' ');
        std::memcpy(table.data + n * width, entry.data(), width);
        ++n;
    }
    q.close();
    Num<2> c(Decimal(static_cast<std::int64_t>(n)));
    std::memcpy(count.data, c.b, 2);
    return n;
}

// WHERE X_EMPRESA = ... AND X_UNIDADE = ... AND X_NUM_NRM = ... ORDER BY ...
db::SqlBuilder note_rows(db::Literal select, db::Literal unit, db::Literal note, db::Literal order,
                         const ArgView& company, const ArgView& unit_arg, const ArgView& number) {
    db::SqlBuilder sql;
    sql << select;
    sql.text(company.str()) << unit;
    sql.text(unit_arg.str()) << note;
    sql.text(number.str()) << order;
    return sql;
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
        const db::SqlBuilder sql = note_rows(
            "SELECT ANRDP_DATA_VENC,ANRDP_DOCUMENTO,ANRDP_MOEDA,ANRDP_VALOR,ANRDP_TEXTO FROM ADMANRDP WHERE "
            "ANRDP_EMPRESA = ",
            " AND ANRDP_UNIDADE = ", " AND ANRDP_NUM_NRM = ", " ORDER BY ANRDP_PARCELA", a[4], a[5], a[0]);
        const std::size_t n = read_entries(context(a[6], a[7], a[8]), sql, fields, width, a[2], a[3]);
        Decimal total;
        for (std::size_t i = 0; i < n; ++i) {
            Num<10, 2> v;
            std::memcpy(v.b, a[3].data + i * width + 18, 12);
            total += v.value();
        }
        Num<10, 2> t(total);
        std::memcpy(a[1].data, t.b, 12);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00065, "PGMS\\CHK\\CHK00065.DLL");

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
        const db::SqlBuilder sql = note_rows(
            "SELECT ANRCF_NUM_CONHEC,ANRCF_TRANSPORTADORA,ANRCF_DATA_CAD,ANRCF_DATA_EMISSAO,ANRCF_DATA_CHE,"
            "ANRCF_COD_FISCAL,ANRCF_TIPO_NF,ANRCF_NUM_NF,ANRCF_SERIE_NF,ANRCF_VALOR_FRETE,ANRCF_BASE_ICMS,"
            "ANRCF_PERC_ICMS,ANRCF_VALOR_ICMS,ANRCF_BASE_PIS,ANRCF_PERC_PIS,ANRCF_VALOR_PIS,ANRCF_BASE_COFINS,"
            "ANRCF_PERC_COFINS,ANRCF_VALOR_COFINS FROM ADMANRCF WHERE ANRCF_EMPRESA = ",
            " AND ANRCF_UNIDADE = ", " AND ANRCF_NUM_NRM = ", " ORDER BY ANRCF_NUM_CONHEC", a[4], a[5], a[1]);
        read_entries(context(a[6], a[7], a[8]), sql, kFields, 156, a[2], a[3]);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00246, "PGMS\\CHK\\CHK00246.DLL");

class CHK00245 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<10, 2, kEntries * 84, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        static constexpr EntryField kFields[] = {
            {11, Put::text}, {8, Put::date}, {5, Put::text}, {12, Put::amount}};
        const db::SqlBuilder sql = note_rows(
            "SELECT ANRCP_NUM_CONHEC,ANRCP_DATA_PGTO,ANRCP_DOCUMENTO,ANRCP_VALOR FROM ADMANRCP WHERE "
            "ANRCP_EMPRESA = ",
            " AND ANRCP_UNIDADE = ", " AND ANRCP_NUM_NRM = ", " ORDER BY ANRCP_NUM_CONHEC,ANRCP_PARCELA", a[3], a[4],
            a[0]);
        read_entries(context(a[5], a[6], a[7]), sql, kFields, 84, a[1], a[2]);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00245, "PGMS\\CHK\\CHK00245.DLL");

}  // namespace
}  // namespace erp::outside
