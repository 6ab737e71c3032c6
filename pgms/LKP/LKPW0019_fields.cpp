// LKPW0019 item-supplier quotation: the field map of its data block, for the screen
// description screens/LKP/LKPW0019.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0019.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0019_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(QuotationWindow, m)
const screen::FieldMapRegistrar fields{kQuotationScreenset, {
    {"RESULT", offsetof(QuotationWindow, head.result), 5}, FIELD(call_mode), FIELD(item), FIELD(description),
    FIELD(origin), FIELD(document_status), FIELD(unit), FIELD(supplier_type), FIELD(supplier_code),
    FIELD(supplier_cgc), FIELD(supplier_cpf), FIELD(supplier_short_name), FIELD(supplier_name), FIELD(tax_id_kind),
    FIELD(supplier_status), FIELD(quotation_date), FIELD(lead_time), FIELD(quantity), FIELD(value),
    FIELD(currency), FIELD(payment_term), FIELD(supplier_item), FIELD(term_description), FIELD(components),
    FIELD(figures), FIELD(columns), FIELD(computed_1), FIELD(computed_2), FIELD(computed_3), FIELD(computed_4),
    FIELD(computed_5), FIELD(date_rule), FIELD(flag_texts)
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0019_fields_local
}  // namespace erp::lkp
