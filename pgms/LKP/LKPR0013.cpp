// LKPR0013 invoice totals: the header's totals and withheld taxes, the sums
// of the line amounts per tax, freight, insurance and other expenses, the
// amounts of service and product lines, the tax totals by rate of eight taxes,
// the representative's short name and the invoice's sales commission, in
// total and by commission rate.
//
// The line sums are added to what the caller passes (the window clears its
// total fields before each call).
#include <array>
#include <string>

#include "messages/0300.hpp"
#include "pgms/LKP/commission.hpp"
#include "pgms/LKP/shared_reads.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "routines/CHK/CHK00117.hpp"
#include "routines/LKP/LKPR0013.hpp"

namespace erp::lkp {

namespace {

constexpr std::string_view kTaxTotals = routines::CHK00117;

// Sums are bound as wide as the converter's input (kConverterInput), so
// that a sum longer than its result field is seen and refused rather than cut.
constexpr std::size_t kSum = kConverterInput;

// Commission groups: which parameter each sum of the group adds into
// (column number in the SELECT list, parameter).
constexpr std::pair<std::size_t, std::size_t> kGroupSums[] = {
    {2, 12},  {3, 13},  {4, 14},  {5, 15},  {6, 16},  {7, 18},  {8, 19},  {9, 22},  {10, 23},
    {11, 24}, {12, 25}, {13, 26}, {14, 27}, {15, 29}, {16, 30}, {17, 31}, {18, 32}, {19, 33}};

constexpr std::size_t kRateEntries = 10, kRateEntry = 28;

}  // namespace

class LKPR0013
    : public Reader<LKPR0013,
                    18, 1, 10, 5, 8, 1, 4, 4, 12, 1, 10, 12, 12, 12, 12, 12, 12, 12, 12, 12,
                    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
                    12, 12, 12, 12, 12, 12, 20, 1, 5, 20, 1, 1, 1, 1, 1, 1, 1, 4, 280, 280,
                    280, 280, 280, 280, 280, 280, 280> {
public:
    void load(Reading& r) {
        if (!header(r)) return r.set_result(messages::kInvoiceNotFound);
        partner_short_name(r, r.p(46), r.p(47), r.p(48));  // the representative
        if (!r.ok()) return;
        commission_groups(r);
        other_expenses(r);
        tax_totals(r);
    }

    static constexpr Operation<LKPR0013> operations[] = {{"CARREGA-DADOS", &LKPR0013::load}};

private:
    static void add(Reading& r, std::size_t param, const Decimal& amount) {
        add_checked(r.p(param).bytes(), 2, amount);
    }

    bool header(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_TIPO_EMPR,ANFCD_PERC_SUF,"
               "ANFCD_PERC_IRRF,ANFCD_TOT_NOTA,ANFCD_FLAG_NOTA,ANFCD_BASE_SUF,ANFCD_BASE_IRRF,"
               "ANFCD_VALOR_SUF,ANFCD_VALOR_IRRF,ANFCD_VALOR_PISRF,ANFCD_VALOR_COFRF,"
               "ANFCD_VALOR_ISSRF,ANFCD_TIPO_REPRE,ANFCD_REPRE,AEMPR_NOME_ABREV FROM VNDANFCD,"
               "SUPAEMPR WHERE ";
        invoice_header(r, sql);

        Row row{code(5, 4),      date(5),         text(1, 6),      number(6, 7),  number(6, 8),
                number(14, 9),   text(1, 10),     number(14, 17),  number(14, 20), number(14, 28),
                number(14, 34),  number(14, 35),  number(14, 36),  number(14, 37), text(1, 46),
                code(5, 47),     text(20, 45)};
        if (!r.read_one(sql, row)) return false;
        r.deliver(row);
        decode(r.p(11), r.p(10).data[0], kInvoiceFlag);
        return true;
    }

    void commission_groups(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFLN_COMISSAO,SUM(ANFLN_BASE_SUBST),SUM(ANFLN_BASE_IPI),SUM(ANFLN_BASE_ICMS),"
               "SUM(ANFLN_BASE_DIF),SUM(ANFLN_BASE_ISS),SUM(ANFLN_BASE_PIS),SUM(ANFLN_BASE_COFINS),"
               "SUM(ANFLN_VALOR_IPI),SUM(ANFLN_VALOR_ICMS),SUM(ANFLN_VALOR_DIF),"
               "SUM(ANFLN_VALOR_SUBST),SUM(ANFLN_VALOR_ISS),SUM(ANFLN_VALOR_DSC),SUM(ANFLN_VALOR_II),"
               "SUM(ANFLN_VALOR_PIS),SUM(ANFLN_VALOR_COFINS),SUM(ANFLN_VALOR_FRETE),"
               "SUM(ANFLN_VALOR_SEGURO),SUM(ANFLN_VALOR_ENTR),ANFLN_TIPO_LINHA,SUM(ANFLN_VALOR_LINHA) "
               "FROM VNDANFLN WHERE ";
        invoice_lines(r, sql) << " GROUP BY ANFLN_COMISSAO,ANFLN_TIPO_LINHA";

        Row row{number(kSum), number(kSum), number(kSum), number(kSum), number(kSum), number(kSum),
                number(kSum), number(kSum), number(kSum), number(kSum), number(kSum), number(kSum),
                number(kSum), number(kSum), number(kSum), number(kSum), number(kSum), number(kSum),
                number(kSum), number(kSum), text(1),      number(kSum)};
        const ArgView flags[] = {r.p(49), r.p(50), r.p(51), r.p(52), r.p(53), r.p(54), r.p(55)};
        const CommissionDeductions deductions{flags, value_of(r.p(56).bytes(), 2)};
        r.read_each(sql, row, [&] {
            Decimal sums[23];
            for (std::size_t n = 1; n <= 22; ++n)
                if (n != 21) sums[n] = r.number(row(n));
            const Decimal rate = sums[1].truncated(2);
            if (!rate.is_zero()) {
                const CommissionTaxes taxes{sums[9], sums[10], sums[12], sums[13], sums[16], sums[17]};
                const Decimal base = commission_base(sums[22], taxes, deductions);
                const Decimal value = commission_value(base, rate);
                add(r, 44, value);
                add_to_rate_table(r.p(65).bytes(), rate, base, value);
            }
            for (const auto& [column, param] : kGroupSums) add(r, param, sums[column]);
            const std::string_view kind = row(21);
            if (pgms::goods_line(kind)) add(r, 41, sums[20]);
            if (pgms::service_line(kind)) add(r, 40, sums[20]);
            return true;
        });
    }

    void other_expenses(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFLN_LINHA_NOTA,ANFLN_PRODUTO,ANFLN_TIPO_LINHA,ANFLN_VALOR_ENTR FROM VNDANFLN "
               "WHERE ";
        invoice_lines(r, sql) << " AND ANFLN_TIPO_LINHA = 'O'";

        Row row{code(2), text(16), text(1), number(kSum)};
        r.read_each(sql, row, [&] {
            const std::string_view product = row(2);
            const std::size_t param = pgms::freight_charge(product)     ? 32
                                      : pgms::insurance_charge(product) ? 33
                                                                        : 38;
            add(r, param, r.number(row(4)));
            return true;
        });
    }

    void tax_totals(Reading& r) {
        std::array<char, kRateEntries * kRateEntry> table;
        table.fill('0');
        auto totals = [&](char code, std::size_t param) {
            char function[1] = {code};
            r.call(kTaxTotals, function, r.p(2), r.p(3), table, r.result(), r.company(), r.unit(),
                   r.database_type(), r.env_handle(), r.conn_handle());
            put_text(r.p(param), std::string_view(table.data(), table.size()));
        };
        // The routine sets RESULT-CODE afresh on every call: the first code
        // that failed (a total too large for its field) is kept, so that a
        // later call cannot turn the failure back into "00000".
        std::string failed;
        for (char code = '1'; code <= '7'; ++code) {
            totals(code, 57 + static_cast<std::size_t>(code - '1'));
            if (!r.ok() && failed.empty()) failed = r.result().str();
        }
        if (!failed.empty()) return put_text(r.result(), failed);
        totals('0', 64);
        if (!r.ok()) return;

        Decimal bases, values;
        const std::span<char> expenses = r.p(63).bytes();
        for (std::size_t at = 0; at < kRateEntries * kRateEntry; at += kRateEntry) {
            bases += value_of(expenses.subspan(at + 4, 12), 2);
            values += value_of(expenses.subspan(at + 16, 12), 2);
        }
        auto amount = [&](std::size_t n) { return value_of(r.p(n).bytes(), 2); };
        put_checked(r.p(21).bytes(), 2, bases);
        put_checked(r.p(39).bytes(), 2, values);
        put_checked(r.p(42).bytes(), 2, amount(28) + amount(27));
        put_checked(r.p(43).bytes(), 2, amount(39) + amount(38) + amount(32) + amount(33) + amount(25));
    }
};

ERP_REGISTER_PROGRAM(LKPR0013, routines::LKPR0013);

}  // namespace erp::lkp
