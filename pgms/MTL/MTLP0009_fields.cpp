// MTLP0009 referenced-documents screen: the field map of its data block, for
// the screen description screens/MTL/MTLP0009.scr. The detail's fields are
// named DETAIL-....
#include <cstddef>

#include "pgms/MTL/MTLP0009.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::mtl {
namespace mtlp0009_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Mtlp0009Block, m)
const screen::FieldMapRegistrar fields{kMtlp0009Spec.screenset, {
    FIELD(result), FIELD(row_mode), FIELD(start_mode), FIELD(lookup_number), FIELD(nrm_number),
    FIELD(supplier_type), FIELD(supplier_code), FIELD(supplier_short_name), FIELD(arrival_date),
    FIELD(current_row), FIELD(chosen_row), FIELD(reference_count), FIELD(references),
    FIELD(detail.kind), FIELD(detail.number), FIELD(detail.fiscal_number), FIELD(detail.issue_date),
    FIELD(detail.document_type), FIELD(detail.series), FIELD(detail.state), FIELD(detail.access_key),
    FIELD(detail.party_type), FIELD(detail.party_code), FIELD(detail.tax_id_text),
    FIELD(detail.state_registration), FIELD(detail.party_short_name), FIELD(detail.fiscal_model),
}};
#undef FIELD

}  // namespace
}  // namespace mtlp0009_fields_local
}  // namespace erp::mtl
