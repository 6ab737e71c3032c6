#include "pgms/common/receiving_note_calls.hpp"

#include <iterator>

#include "routines/CHK/CHK00066.hpp"
#include "routines/CHK/CHK00067.hpp"

namespace erp::pgms {

int call_note_header(const NoteHeaderCall& c) {
    const ArgView a[] = {
        c.function.view(),     c.note.view(),        c.supplier_type.view(),      c.supplier.view(),
        c.invoice_type.view(), c.series.view(),      c.invoice_number.view(),     c.nature.view(),
        c.arrival_date.view(), c.issue_date.view(),  c.access_key.view(),         c.document_code.view(),
        c.irrf.view(),         c.inss.view(),        c.csll.view(),               c.iss.view(),
        c.pis.view(),          c.cofins.view(),      c.expense_1.view(),          c.expense_2.view(),
        c.expense_3.view(),    c.freight.view(),     c.insurance.view(),          c.short_name.view(),
        c.state.view(),        c.city.view(),        c.cnpj.view(),               c.cpf.view(),
        c.person_type.view(),  c.state_registration.view(), c.sintegra_model.view(), c.nfe_series.view(),
        c.result.view(),       c.tail.company,       c.tail.unit,                 c.tail.database_type,
        c.tail.env,            c.tail.conn};
    static_assert(std::size(a) == 38);
    return Registry::instance().call(routines::CHK00066, Args(a, std::size(a)));
}

int call_note_line(const NoteLineCall& c) {
    const ArgView a[] = {
        c.function.view(),      c.note.view(),          c.partner_type.view(),  c.partner.view(),
        c.cnpj.view(),          c.cpf.view(),           c.person_type.view(),   c.entry_date.view(),
        c.issue_date.view(),    c.document_code.view(), c.line_number.view(),   c.line_type.view(),
        c.order_type.view(),    c.order_number.view(),  c.order_line.view(),    c.instalment.view(),
        c.item.view(),          c.description.view(),   c.work_19.view(),       c.unit.view(),
        c.quantity.view(),      c.work_quantity.view(), c.work_date.view(),     c.ipi_rate.view(),
        c.icms_rate.view(),     c.fiscal_code.view(),   c.ipi_situation.view(), c.pis_situation.view(),
        c.cofins_situation.view(), c.application.view(), c.account.view(),      c.work_32.view(),
        c.work_33.view(),       c.user.view(),          c.result.view(),        c.tail.company,
        c.tail.unit,            c.tail.database_type,   c.tail.env,             c.tail.conn};
    static_assert(std::size(a) == 40);
    return Registry::instance().call(routines::CHK00067, Args(a, std::size(a)));
}

}  // namespace erp::pgms
