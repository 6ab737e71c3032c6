// LKPW0012 sales order invoice values: the field map of its data block, for the screen
// description screens/LKP/LKPW0012.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0012.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0012_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(OrderInvoiceWindow, m)
const screen::FieldMapRegistrar fields{kOrderInvoiceScreenset, {
    {"RESULT", offsetof(OrderInvoiceWindow, head.result), 5}, FIELD(call_mode), FIELD(order), FIELD(customer_type),
    FIELD(customer_code), FIELD(customer_cgc), FIELD(customer_cpf), FIELD(tax_id_kind), FIELD(customer_name),
    FIELD(destination), FIELD(destination_name), FIELD(issue_date), FIELD(customer_status), FIELD(country),
    FIELD(invoicing_frame), FIELD(values), FIELD(setting_57), FIELD(icms_contributor), FIELD(currency),
    FIELD(setting_79), FIELD(setting_123), FIELD(invoice_discount), FIELD(setting_134), FIELD(setting_145),
    FIELD(company_state), FIELD(rate_text), FIELD(setting_88), FIELD(rate_zero), FIELD(rate_89), FIELD(rate_93),
    FIELD(state_rate), FIELD(state_registration), FIELD(customer_state), FIELD(minimum_invoice),
    FIELD(credit_limit), FIELD(suframa), FIELD(setting_124), FIELD(company_other)
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0012_fields_local
}  // namespace erp::lkp
