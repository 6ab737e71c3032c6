// MTLP0001 reversal of stock transactions: the field map of its data block,
// for the screen description screens/MTL/MTLP0001.scr.
#include <cstddef>

#include "pgms/MTL/MTLP0001.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::mtl {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Mtlp0001Block, m)
const screen::FieldMapRegistrar fields{kMtlp0001Spec.screenset, {
    FIELD(result), FIELD(option_code_1), FIELD(option_code_2), FIELD(reversal_option), FIELD(setting_1),
    FIELD(setting_2), FIELD(setting_3),
    // The item, the date limit and the transactions.
    FIELD(item_code), FIELD(item_description), FIELD(item_unit), FIELD(item_available_qty), FIELD(date_limit),
    FIELD(selected.document), FIELD(selected.number), FIELD(selected.location), FIELD(selected.lot),
    FIELD(selected.quantity), FIELD(selected.sign), FIELD(listing_number), FIELD(selected_row), FIELD(row_count),
    FIELD(rows),
    // The reversal form.
    FIELD(document_code), FIELD(document_number), FIELD(document_sign), FIELD(location_code),
    FIELD(location_text_1), FIELD(lot), FIELD(project_code), FIELD(reversal_date), FIELD(location_qty),
    FIELD(reversal_qty),
}};
#undef FIELD

}  // namespace
}  // namespace erp::mtl
