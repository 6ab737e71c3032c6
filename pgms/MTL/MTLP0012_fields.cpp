// MTLP0012 transfer between project codes: the field map of its data block,
// for the screen description screens/MTL/MTLP0012.scr.
#include <cstddef>

#include "pgms/MTL/MTLP0012.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::mtl {
namespace mtlp0012_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Mtlp0012Block, m)
const screen::FieldMapRegistrar fields{kMtlp0012Spec.screenset, {
    FIELD(result), FIELD(option_code_1), FIELD(option_code_2), FIELD(grid_state), FIELD(kept_option_1),
    FIELD(kept_option_2), FIELD(transfer_option),
    // The item and its positions.
    FIELD(item_code), FIELD(item_description), FIELD(item_unit), FIELD(item_available_qty),
    FIELD(listing_number), FIELD(selected_row), FIELD(row_count), FIELD(positions),
    // The transfer form.
    FIELD(form.default_application), FIELD(form.orig_quantity), FIELD(form.orig_location),
    FIELD(form.orig_location_text_1), FIELD(form.orig_lot), FIELD(form.doc_lookup_code), FIELD(form.exit_doc),
    FIELD(form.exit_doc_number), FIELD(form.orig_application), FIELD(form.orig_project), FIELD(form.dest_location),
    FIELD(form.dest_location_text_1), FIELD(form.dest_lot), FIELD(form.entry_doc), FIELD(form.entry_doc_number),
    FIELD(form.dest_application), FIELD(form.dest_project), FIELD(form.transfer_date), FIELD(form.transfer_time),
    FIELD(form.transfer_qty),
}};
#undef FIELD

}  // namespace
}  // namespace mtlp0012_fields_local
}  // namespace erp::mtl
