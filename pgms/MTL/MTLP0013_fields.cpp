// MTLP0013 transfer between locations: the field map of its data block, for
// the screen description screens/MTL/MTLP0013.scr.
#include <cstddef>

#include "pgms/MTL/MTLP0013.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::mtl {
namespace mtlp0013_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Mtlp0013Block, m)
const screen::FieldMapRegistrar fields{kMtlp0013Spec.screenset, {
    FIELD(result), FIELD(after_save_flag), FIELD(option_code_1), FIELD(option_code_2), FIELD(grid_state),
    FIELD(kept_option_1), FIELD(kept_option_2), FIELD(kept_option_3), FIELD(transfer_option),
    // The list's filters and the list.
    FIELD(item_lookup_code), FIELD(item_code), FIELD(item_description), FIELD(item_unit),
    FIELD(item_available_qty), FIELD(location_lookup_code), FIELD(location), FIELD(location_text_1),
    FIELD(location_text_2), FIELD(listing_number), FIELD(selected_row), FIELD(row_count), FIELD(positions),
    FIELD(application_lookup_code),
    // The transfer form.
    FIELD(form.orig_item), FIELD(form.orig_item_description), FIELD(form.orig_unit), FIELD(form.orig_quantity),
    FIELD(form.orig_available_qty), FIELD(form.orig_location), FIELD(form.orig_location_text_1),
    FIELD(form.orig_lot), FIELD(form.doc_lookup_code), FIELD(form.exit_doc), FIELD(form.exit_doc_number),
    FIELD(form.orig_application), FIELD(form.orig_project), FIELD(form.dest_item),
    FIELD(form.dest_item_description), FIELD(form.dest_unit), FIELD(form.dest_available_qty),
    FIELD(form.dest_location), FIELD(form.dest_location_text_1), FIELD(form.dest_lot), FIELD(form.entry_doc),
    FIELD(form.entry_doc_number), FIELD(form.dest_application), FIELD(form.dest_project),
    FIELD(form.transfer_date), FIELD(form.transfer_time), FIELD(form.transfer_qty),
}};
#undef FIELD

}  // namespace
}  // namespace mtlp0013_fields_local
}  // namespace erp::mtl
