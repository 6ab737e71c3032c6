// CHK00125 installment registration of a sales invoice: (1) function code
// text 1 ("1", or "2" after the invoice's term or type changed); (2) invoice type text 1; (3) invoice number digits 10; (4)
// the emission date digits 8 and (5) the registration date digits 8 (day,
// month, year); then company, unit, database type and the two handles. No
// result code: it returns non-zero when it could not register, so that the
// caller's save rolls back.
//
// The bill follows the invoice's payment term: when the term has its
// instalment days (GRLACPDI) and the invoice's type bears instalments
// (ATINF_DUPLICATA "S"), the invoice's instalments (VNDANFPC) are written
// anew, one per day of the term, each due that many days after the
// emission date (the header's when argument 4 is zero, else the
// registration date), the invoice's total (its figures, as the NF-e states
// it) shared equally to the cent, the cents left over going to the first
// ones. An invoice whose total is zero has no instalment. A term without
// days, or a type without instalments, leaves the instalments as they
// were entered, and is refused when one of them has no due date; with
// function "2" (the header's payment term or operation type changed, so
// the instalments were those of the old one) it leaves none. A term of
// more than 20 instalments (the size of the bill) is refused. Runs inside the caller's transaction.
#include <cstdio>
#include <string>
#include <vector>

#include "pgms/common/invoice_figures.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00125.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace chk00125_detail {
namespace {

constexpr std::size_t kMaxInstallments = 20;

// ATINF_DUPLICATA "S": the invoice type bears instalments.
bool bills_instalments(const Text<1>& flag) { return flag.view() == "S"; }

class CHK00125 : public Writer<Tail::company_unit, 1, 1, 10, 8, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1") && !is(p(1), "2")) return;
        const bool term_changed = is(p(1), "2");
        // A number that is not digits names no invoice: refused, not read.
        if (p(3).str().find_first_not_of("0123456789") != std::string_view::npos) return f.fail(kRefused);
        const db::DbContext& ctx = f.context();

        Text<2> term;
        Num<8> header_emission;
        Text<1> bears_instalments;
        {
            db::SqlBuilder sql;
            sql << "SELECT ANFCD_COND_PGTO,ANFCD_DATA_EMISSAO,ATINF_DUPLICATA FROM VNDANFCD,GRLATINF "
                   "WHERE ANFCD_EMPRESA = ";
            sql.text(f.company().bytes()) << " AND ANFCD_UNIDADE = ";
            sql.text(f.unit().bytes()) << " AND ANFCD_TIPO_NOTA = ";
            sql.text(p(2).bytes()) << " AND ANFCD_NUM_NOTA = ";
            sql.digits(p(3).bytes())
                << " AND ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE"
                   " AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER";
            if (!db::read_one(ctx, sql, {db::text(term), db::digits(header_emission), db::text(bears_instalments)}))
                return;
        }

        const Column key[] = {{"ANFPC_EMPRESA", text(f.company())},
                              {"ANFPC_UNIDADE", text(f.unit())},
                              {"ANFPC_TIPO_NOTA", text(p(2))},
                              {"ANFPC_NUM_NOTA", digits(p(3))}};
        std::vector<std::int32_t> days;
        bool too_many = false;
        if (bills_instalments(bears_instalments)) {
            Num<3> day_count;
            db::SqlBuilder sql;
            sql << "SELECT ACPDI_DIAS FROM GRLACPDI WHERE ACPDI_EMPRESA = ";
            sql.text(f.company().bytes()) << " AND ACPDI_UNIDADE = ";
            sql.text(f.unit().bytes()) << " AND ACPDI_PRAZO_PAG = ";
            sql.text(term.bytes()) << " ORDER BY ACPDI_PARCELA";
            db::for_each_row(ctx, sql, {db::digits(day_count)}, [&] {
                if (days.size() == kMaxInstallments) {
                    too_many = true;
                    return false;
                }
                days.push_back(day_count.is_numeric() ? static_cast<std::int32_t>(day_count.value().to_int64()) : 0);
                return true;
            });
        }
        if (days.empty()) {
            if (term_changed) return f.remove("VNDANFPC", key);
            // The instalments as entered stand only when each falls due on a
            // date: one without it would print and be billed undated.
            Text<2> sequence;
            Text<8> due;
            std::string undated;
            db::SqlBuilder sql;
            sql << "SELECT ANFPC_SEQUENCIA,ANFPC_VENCIMENTO FROM VNDANFPC WHERE ANFPC_EMPRESA = ";
            sql.text(f.company().bytes()) << " AND ANFPC_UNIDADE = ";
            sql.text(f.unit().bytes()) << " AND ANFPC_TIPO_NOTA = ";
            sql.text(p(2).bytes()) << " AND ANFPC_NUM_NOTA = ";
            sql.digits(p(3).bytes()) << " ORDER BY ANFPC_SEQUENCIA";
            db::for_each_row(ctx, sql, {db::text(sequence), db::text(due)}, [&] {
                if (valid_date_ymd(due.view())) return true;
                undated = sequence.str();
                return false;
            });
            if (undated.empty()) return;
            const std::string why = "nota fiscal " + std::string(p(2).str()) + " " + std::string(p(3).str()) +
                                    ": parcela " + undated + " sem data de vencimento\n";
            std::fputs(why.c_str(), stderr);
            return f.fail(kRefused);
        }
        if (too_many) {
            std::fputs("condição de pagamento com mais de 20 parcelas: parcelas não registradas\n", stderr);
            return f.fail(kRefused);
        }

        // The date the days count from, year first.
        std::string from;
        if (!is_zero(p(4)) && valid_date_dmy(p(4).str())) from = dmy_to_ymd(p(4).str());
        else if (!header_emission.value().is_zero() && valid_date_ymd(header_emission.view()))
            from = std::string(header_emission.view());
        else if (valid_date_dmy(p(5).str())) from = dmy_to_ymd(p(5).str());
        if (from.empty()) {
            std::fputs("nota fiscal sem data de emissão: parcelas não registradas\n", stderr);
            return f.fail(kRefused);
        }

        Decimal total;
        if (const auto figures = read_invoice_figures(ctx, f.company().str(), f.unit().str(), p(2).str(), p(3).str()))
            total = figures->accounting;

        f.remove("VNDANFPC", key);
        if (total.sign() <= 0) return;

        const std::vector<Decimal> shares = apportion_cents(total, std::vector<Decimal>(days.size(), Decimal(1)));
        for (std::size_t i = 0; i < days.size(); ++i) {
            Num<2> sequence;
            sequence.set(Decimal(static_cast<std::int64_t>(i + 1)));
            const std::string due = add_days(from, days[i]);
            Num<10, 2> value;
            value.set(shares[i]);
            const Column cols[] = {{"ANFPC_EMPRESA", text(f.company())},
                                   {"ANFPC_UNIDADE", text(f.unit())},
                                   {"ANFPC_TIPO_NOTA", text(p(2))},
                                   {"ANFPC_NUM_NOTA", digits(p(3))},
                                   {"ANFPC_SEQUENCIA", digits(sequence.view())},
                                   {"ANFPC_VENCIMENTO", date_ymd(due)},
                                   {"ANFPC_COD_VENC", constant("'  '")},
                                   {"ANFPC_TEXTO_VENC", constant("'                    '")},
                                   {"ANFPC_VALOR", decimal(value.view(), 2)}};
            f.insert("VNDANFPC", cols);
        }
    }
};
ERP_REGISTER_PROGRAM(CHK00125, routines::CHK00125);

}  // namespace
}  // namespace chk00125_detail
}  // namespace erp::pgms
