// LKPW0001 item stock transactions window: the field map of its data block,
// for the screen description screens/LKP/LKPW0001.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0001.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(StockTransactionsWindow, m)
const screen::FieldMapRegistrar fields{kStockTransactionsScreenset, {
    {"RESULT", offsetof(StockTransactionsWindow, head.result), 5},
    FIELD(screen_fields), FIELD(call_mode), FIELD(position), FIELD(group_size), FIELD(loaded), FIELD(current_row),
    FIELD(date), FIELD(application), FIELD(location), FIELD(lot), FIELD(cost_currency), FIELD(item),
    FIELD(description), FIELD(unit), FIELD(origin), FIELD(document_status), FIELD(opening_quantity),
    FIELD(opening_value), FIELD(currencies), FIELD(rows),
}};
#undef FIELD

}  // namespace
}  // namespace erp::lkp
