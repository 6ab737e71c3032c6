// The bill of an invoice (nfe_billing.hpp).
#include "pgms/SLS/nfe_billing.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/SLS/nfe_totals.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00125.hpp"
#include "routines/CHK/CHK00162.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/context.hpp"
#include "runtime/fields/date.hpp"

namespace erp::sls {

namespace {

constexpr std::size_t kInstallmentEntry = sizeof(InstalmentEntry);

bool register_installments(const BillingRequest& r, const NfeSession& session) {
    NfeSession s = session;
    const db::DbContext ctx = db::DbContext::from_fields(s.database_type.view(), s.env, s.conn);
    return db::run_save(ctx, [&] {
        Text<1> function("1");
        Text<1> type = r.invoice_type;
        Num<10> number = r.invoice_number;
        Num<8> emission = r.emission_dmy, registration = r.registration_dmy;
        return call(routines::CHK00125, function, type, number, emission, registration, s.company, s.unit,
                    s.database_type, s.env, s.conn);
    });
}

}  // namespace

std::optional<BillingData> read_billing(const BillingRequest& request, const NfeSession& session) {
    if (request.registers_installments() && !register_installments(request, session)) return std::nullopt;

    NfeSession s = session;
    Text<1> function("3");
    Text<1> type = request.invoice_type;
    Num<10> number = request.invoice_number;
    Num<2> count;
    Text<kMaxInstallments * kInstallmentEntry> table;
    call(routines::CHK00162, function, type, number, count, table, s.company, s.unit, s.database_type, s.env,
         s.conn);

    BillingData b;
    const std::size_t n = count.is_numeric() ? static_cast<std::size_t>(count.value().to_int64()) : 0;
    b.count = std::min(n, kMaxInstallments);
    const bool scaled = !request.reduction_factor.is_zero();
    std::vector<DueDate> dates;
    for (std::size_t i = 0; i < b.count; ++i) {
        const InstalmentEntry& e = field_at<InstalmentEntry>(table.bytes(), i * sizeof(InstalmentEntry));
        InstallmentData& d = b.installments[i];
        text_store(d.due_dmy.bytes(), e.due.view());
        if (!d.due_dmy.is_numeric()) d.due_dmy.clear();
        text_store(d.value.bytes(), e.value.view());
        if (!d.value.is_numeric()) d.value.clear();
        if (scaled) d.value.set(pgms::reduced_amount(d.value.value(), request.reduction_factor));
        b.total += d.value.value();
        dates.push_back({e.sequence.str(), std::string(d.due_dmy.view()), !d.value.value().is_zero()});
    }
    b.date_fault = due_date_fault(dates, request.emission_dmy.is_numeric() ? request.emission_dmy.view() : "");
    return b;
}

std::string due_date_fault(const std::vector<DueDate>& dates, std::string_view emission_dmy) {
    const bool dated_emission = emission_dmy.size() == 8 && valid_date_dmy(emission_dmy);
    const auto ymd = [](std::string_view dmy) { return dmy_to_ymd(dmy); };
    for (std::size_t i = 0; i < dates.size(); ++i) {
        const std::string named = "PARCELA " + dates[i].sequence;
        const std::string_view due = dates[i].dmy;
        if (due.size() != 8 || due.find_first_not_of('0') == std::string_view::npos)
            return named + " SEM DATA DE VENCIMENTO";
        const std::string shown = pgms::slashed_dmy(due);
        if (!valid_date_dmy(due)) return named + " COM DATA DE VENCIMENTO INEXISTENTE " + shown;
        if (dated_emission && ymd(due) < ymd(emission_dmy))
            return named + " VENCE EM " + shown + ", ANTES DA EMISSAO " + pgms::slashed_dmy(emission_dmy);
        const std::string_view ahead = i > 0 ? std::string_view(dates[i - 1].dmy) : std::string_view();
        if (ahead.size() == 8 && valid_date_dmy(ahead) && ymd(due) < ymd(ahead))
            return named + " VENCE EM " + shown + ", ANTES DA PARCELA " + dates[i - 1].sequence;
        if (!dates[i].valued) return named + " SEM VALOR";
    }
    return {};
}

std::optional<std::string> bill_refusal(const BillingData& bill, const Decimal& v_nf) {
    if (!bill.date_fault.empty()) return bill.date_fault;
    if (bill.count == 0 || bill.total == v_nf) return std::nullopt;
    return "TOTAL DAS PARCELAS " + total_text(bill.total) + " DIFERE DO TOTAL DA NF " + total_text(v_nf);
}

}  // namespace erp::sls
