// SLSP0009 invoice observations screen: the field map of its data block, for
// the screen description screens/SLS/SLSP0009.scr.
#include <cstddef>

#include "pgms/SLS/SLSP0009.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::sls {
namespace slsp0009_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Slsp0009Block, m)
const screen::FieldMapRegistrar fields{kSlsp0009Spec.screenset, {
    FIELD(result), FIELD(start_mode), FIELD(invoice_type), FIELD(invoice_number), FIELD(customer_type),
    FIELD(customer_code), FIELD(customer_cnpj), FIELD(customer_cpf), FIELD(cnpj_cpf), FIELD(short_name),
    FIELD(issue_date), FIELD(print_flag), FIELD(print_text), FIELD(nfe_status), FIELD(nfe_text),
    FIELD(editor_mode), FIELD(editor_counter1), FIELD(page),
}};
#undef FIELD

}  // namespace
}  // namespace slsp0009_fields_local
}  // namespace erp::sls
