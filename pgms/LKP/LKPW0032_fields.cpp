// LKPW0032 and LKPW0031 invoice observations: the field map of their data
// block, for the screen descriptions screens/LKP/LKPW0032.scr and
// screens/LKP/LKPW0031.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0032.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0032_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(InvoiceObservationsWindow, m)
std::vector<screen::FieldDef> fields() {
    return {{"RESULT", offsetof(InvoiceObservationsWindow, head.result), 5},
            FIELD(call_mode), FIELD(invoice_type), FIELD(invoice_number), FIELD(flag), FIELD(flag_text),
            FIELD(nfe_status), FIELD(status_text), FIELD(issue_date), FIELD(partner_type), FIELD(partner_code),
            FIELD(partner_cgc), FIELD(partner_cpf), FIELD(tax_id_kind), FIELD(partner_name), FIELD(rows)};
}
#undef FIELD
const screen::FieldMapRegistrar observations{kInvoiceObservationsScreenset, fields()};
const screen::FieldMapRegistrar information{kInvoiceInformationScreenset, fields()};

}  // namespace
}  // namespace lkpw0032_fields_local
}  // namespace erp::lkp
