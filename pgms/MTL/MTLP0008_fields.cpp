// MTLP0008 observations editor: the field map of its data block, for the
// screen description screens/MTL/MTLP0008.scr.
#include <cstddef>

#include "pgms/MTL/MTLP0008.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::mtl {
namespace mtlp0008_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Mtlp0008Block, m)
const screen::FieldMapRegistrar fields{kMtlp0008Spec.screenset, {
    FIELD(result), FIELD(start_mode), FIELD(observation_set), FIELD(nrm_number), FIELD(supplier_type),
    FIELD(supplier_code), FIELD(supplier_cnpj), FIELD(supplier_cpf), FIELD(cnpj_cpf), FIELD(short_name),
    FIELD(invoice_type), FIELD(invoice_series), FIELD(invoice_number), FIELD(editor_mode),
    FIELD(editor_counter1), FIELD(page),
}};
#undef FIELD

}  // namespace
}  // namespace mtlp0008_fields_local
}  // namespace erp::mtl
