// LKPW0010 invoice consult menu: the field map of its data block, for the
// screen description screens/LKP/LKPW0010.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0010.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0010_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(InvoiceConsultMenu, m)
const screen::FieldMapRegistrar fields{kInvoiceMenuScreenset, {
    {"RESULT", offsetof(InvoiceConsultMenu, head.result), 5},
    FIELD(choice.list_operation), FIELD(choice.call_mode), FIELD(choice.consult_text),
    FIELD(choice.consult_program), FIELD(choice.consult_priority),
    FIELD(invoice_type), FIELD(invoice_number), FIELD(partner_type), FIELD(partner_code), FIELD(cnpj), FIELD(cpf),
    FIELD(tax_id_kind), FIELD(short_name), FIELD(issue_date), FIELD(invoice_flag), FIELD(flag_text),
    FIELD(nfe_status), FIELD(status_text), FIELD(consults.count), FIELD(consults.entries),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0010_fields_local
}  // namespace erp::lkp
