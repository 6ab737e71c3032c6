// TXBP0002 inventory-book request screen: the field map of its data block,
// for the screen description screens/TXB/TXBP0002.scr.
#include <cstddef>

#include "pgms/TXB/TXBP0002.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::txb {
namespace txbp0002_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Txbp0002Block, m)
const screen::FieldMapRegistrar fields{kTxbp0002Spec.screenset, {
    FIELD(result), FIELD(option_codes), FIELD(item_filter), FIELD(item_lookup), FIELD(item_from), FIELD(item_to),
    FIELD(commodity_filter), FIELD(commodity_lookup), FIELD(commodity_from), FIELD(commodity_to),
    FIELD(origin_filter), FIELD(origin_lookup), FIELD(origin_from), FIELD(origin_to), FIELD(status_filter),
    FIELD(status_lookup), FIELD(status_from), FIELD(status_to), FIELD(item_type_filter), FIELD(item_type_lookup),
    FIELD(item_type_from), FIELD(item_type_to), FIELD(inventory_date), FIELD(inventory_kind),
    FIELD(kind_description), FIELD(book_exists),
}};
#undef FIELD

}  // namespace
}  // namespace txbp0002_fields_local
}  // namespace erp::txb
