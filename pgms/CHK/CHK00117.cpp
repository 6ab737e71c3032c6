// CHK00117 invoice tax totals: for one invoice, the base and value of one tax
// summed per rate (codes "1" to "7" and "0"), the freight, insurance and
// import-tax totals (code "8"), the other-charge lines split by product code
// (code "9") and the line amounts and discounts by line type (code "T"), in
// a table of ten rows of rate, base and value.
//
// The table is cleared and RESULT-CODE set to "00000" on every call. Figures
// are stored as their absolute value with two decimals (further decimals
// cut). A figure too large for its field is not wrapped: the call ends with
// RESULT-CODE 01599 and the rows stored so far.
#include <algorithm>
#include <iterator>
#include <string_view>

#include "pgms/LKP/shared_reads.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "routines/CHK/CHK00117.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace {

constexpr std::size_t kRows = 10;
constexpr std::size_t kRowWidth = 28;

struct TaxColumns {
    char code;
    db::Literal rate, base, value;
};

constexpr TaxColumns kTaxes[] = {
    {'1', "ANFLN_PERC_ISS", "SUM(ANFLN_BASE_ISS)", "SUM(ANFLN_VALOR_ISS)"},
    {'2', "ANFLN_PERC_IPI", "SUM(ANFLN_BASE_IPI)", "SUM(ANFLN_VALOR_IPI)"},
    {'3', "ANFLN_PERC_ICMS", "SUM(ANFLN_BASE_ICMS)", "SUM(ANFLN_VALOR_ICMS)"},
    {'4', "ANFLN_PERC_PIS", "SUM(ANFLN_BASE_PIS)", "SUM(ANFLN_VALOR_PIS)"},
    {'5', "ANFLN_PERC_COFINS", "SUM(ANFLN_BASE_COFINS)", "SUM(ANFLN_VALOR_COFINS)"},
    {'6', "ANFLN_PERC_SUBST", "SUM(ANFLN_BASE_SUBST)", "SUM(ANFLN_VALOR_SUBST)"},
    {'7', "ANFLN_PERC_DSPFIN", "SUM(ANFLN_BASE_DSPFIN)", "SUM(ANFLN_VALOR_DSPFIN)"},
    {'0', "ANFLN_PERC_DIF", "SUM(ANFLN_BASE_DIF)", "SUM(ANFLN_VALOR_DIF)"},
};


// The table parameter: ten rows of rate (4), base (12) and value (12).
class TaxTable {
public:
    explicit TaxTable(const ArgView& table) : bytes_(table.bytes().first(kRows * kRowWidth)) {}
    void clear() { std::fill(bytes_.begin(), bytes_.end(), '0'); }
    std::span<char> rate(std::size_t row) { return at(row, 0, 4); }
    std::span<char> base(std::size_t row) { return at(row, 4, 12); }
    std::span<char> value(std::size_t row) { return at(row, 16, 12); }
    void add_value(std::size_t row, const Decimal& amount) {
        add_checked(value(row), 2, amount.abs());
    }

private:
    std::span<char> at(std::size_t row, std::size_t offset, std::size_t width) {
        return bytes_.subspan((row - 1) * kRowWidth + offset, width);
    }
    std::span<char> bytes_;
};

class CHK00117 : public Routine<CHK00117, 1, 10, 280> {
public:
    static constexpr OnFailure on_failure = OnFailure::keep;

    void entry(Reading& r) { TaxTable(r.p(4)).clear(); }

private:
    // SELECT <columns> FROM VNDANFLN WHERE <the invoice's lines>
    static db::SqlBuilder lines_of_invoice(Reading& r, db::Literal columns) {
        auto sql = Reading::statement();
        sql << "SELECT " << columns << " FROM VNDANFLN WHERE ";
        invoice_lines(r, sql);
        return sql;
    }

    void by_rate(Reading& r) {
        const char code = r.p(1).data[0];
        const TaxColumns* tax = std::find_if(std::begin(kTaxes), std::end(kTaxes),
                                             [&](const TaxColumns& t) { return t.code == code; });
        auto sql = Reading::statement();
        sql << "SELECT " << tax->rate << "," << tax->base << "," << tax->value << " FROM VNDANFLN WHERE ";
        invoice_lines(r, sql) << " GROUP BY " << tax->rate;

        TaxTable table(r.p(4));
        Row row{number(kConverterInput), number(kConverterInput), number(kConverterInput)};
        std::size_t stored = 0;
        r.read_each(sql, row, [&] {
            const Decimal rate = r.number(row(1)).abs();
            const Decimal base = r.number(row(2)).abs();
            const Decimal value = r.number(row(3)).abs();
            if (!(rate.truncated(2).is_zero() && base.truncated(2).is_zero() &&
                  value.truncated(2).is_zero())) {
                ++stored;
                put_checked(table.rate(stored), 2, rate);
                put_checked(table.base(stored), 2, base);
                put_checked(table.value(stored), 2, value);
            }
            return stored < kRows;
        });
    }

    void charges(Reading& r) {
        const auto sql = lines_of_invoice(
            r, "SUM(ANFLN_VALOR_FRETE),SUM(ANFLN_VALOR_SEGURO),SUM(ANFLN_VALOR_II)");
        TaxTable table(r.p(4));
        Row row{number(kConverterInput), number(kConverterInput), number(kConverterInput)};
        if (!r.read_one(sql, row)) return;
        for (std::size_t n = 1; n <= 3; ++n) table.add_value(n, r.number(row(n)));
    }

    void other_charge_lines(Reading& r) {
        auto sql = lines_of_invoice(r, "ANFLN_PRODUTO,ANFLN_TIPO_LINHA,ANFLN_VALOR_ENTR");
        sql << " AND ANFLN_TIPO_LINHA = 'O'";
        TaxTable table(r.p(4));
        Row row{text(16), text(1), number(kConverterInput)};
        r.read_each(sql, row, [&] {
            const std::string_view product = row(1);
            const std::size_t target = pgms::freight_charge(product)     ? 1
                                       : pgms::insurance_charge(product) ? 2
                                                                         : 3;
            table.add_value(target, r.number(row(3)));
            return true;
        });
    }

    void line_types(Reading& r) {
        auto sql = lines_of_invoice(
            r, "ANFLN_TIPO_LINHA,SUM(ANFLN_VALOR_DSC),SUM(ANFLN_VALOR_ENTR),SUM(ANFLN_VALOR_LINHA)");
        sql << " GROUP BY ANFLN_TIPO_LINHA";
        TaxTable table(r.p(4));
        Row row{text(1), number(kConverterInput), number(kConverterInput), number(kConverterInput)};
        r.read_each(sql, row, [&] {
            const std::string_view kind = row(1);
            const std::size_t first = pgms::goods_line(kind) ? 1 : pgms::service_line(kind) ? 3 : 5;
            table.add_value(7, r.number(row(2)));
            table.add_value(first, r.number(row(3)));
            table.add_value(first + 1, r.number(row(4)));
            return true;
        });
    }

public:
    static constexpr Function<CHK00117> functions[] = {
        {'1', &CHK00117::by_rate}, {'2', &CHK00117::by_rate}, {'3', &CHK00117::by_rate},
        {'4', &CHK00117::by_rate}, {'5', &CHK00117::by_rate}, {'6', &CHK00117::by_rate},
        {'7', &CHK00117::by_rate}, {'0', &CHK00117::by_rate}, {'8', &CHK00117::charges},
        {'9', &CHK00117::other_charge_lines}, {'T', &CHK00117::line_types}};
};

ERP_REGISTER_PROGRAM(CHK00117, routines::CHK00117);

}  // namespace
}  // namespace erp::chk
