// PURP0001 item purchase price and unit conversion: the field map of its
// data block, for the screen description screens/PUR/PURP0001.scr.
#include <cstddef>

#include "pgms/PUR/PURP0001.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::pur {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Purp0001Block, m)
const screen::FieldMapRegistrar fields{kPurp0001Spec.screenset, {
    FIELD(result), FIELD(list_op), FIELD(caption_1), FIELD(caption_2), FIELD(parameter_code), FIELD(cf_number),
    FIELD(supplier_type), FIELD(supplier), FIELD(header_text), FIELD(header_number), FIELD(item),
    FIELD(item_description), FIELD(stock_unit), FIELD(cf_code), FIELD(cf_flag), FIELD(purchase_unit),
    FIELD(unit_text), FIELD(factor), FIELD(currency), FIELD(unit_value), FIELD(additional_1), FIELD(additional_2),
    FIELD(item_rate), FIELD(reference), FIELD(lead_time), FIELD(cf_extra_number), FIELD(reference_count),
    FIELD(reference_list), FIELD(unit_count), FIELD(unit_list), FIELD(currency_count), FIELD(currency_list),
}};
#undef FIELD

}  // namespace
}  // namespace erp::pur
