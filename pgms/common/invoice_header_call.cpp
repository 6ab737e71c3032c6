#include "pgms/common/invoice_header_call.hpp"

#include <vector>

#include "routines/CHK/CHK00155.hpp"

namespace erp::pgms {

int call_invoice_header(const InvoiceHeaderCall& c) {
    std::vector<ArgView> a;
    a.reserve(31);
    for (const ArgView v :
         {c.function.view(), c.type.view(), c.number.view(), c.party_type.view(), c.party.view(),
          c.party_cnpj.view(), c.party_cpf.view(), c.party_tax_id_kind.view(), c.state_registration.view(),
          c.party_name.view(), c.status.view(), c.nfe_status.view(), c.accounting_flag.view(),
          c.operation_type.view(), c.series.view(), c.state.view(), c.access_key.view(), c.issue_date.view(),
          c.location.view(), c.control_number.view(), c.seal.view(), c.total.view(), c.model.view(),
          c.nfe_series.view(), c.receiving_note.view(), c.result.view(), c.tail.company, c.tail.unit,
          c.tail.database_type, c.tail.env, c.tail.conn})
        a.push_back(v);
    return Registry::instance().call(routines::CHK00155, Args(a.data(), a.size()));
}

}  // namespace erp::pgms
