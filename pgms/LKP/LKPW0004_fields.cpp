// LKPW0004 import guide: the field map of its data block, for the screen
// description screens/LKP/LKPW0004.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0004.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0004_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(ImportGuideWindow, m)
const screen::FieldMapRegistrar fields{kImportGuideScreenset, {
    {"RESULT", offsetof(ImportGuideWindow, head.result), 5}, FIELD(call_mode), FIELD(order_type),
    FIELD(order_number), FIELD(line), FIELD(installment), FIELD(guide_number), FIELD(due_date),
    FIELD(remittance_date), FIELD(third_date), FIELD(shipment_date), FIELD(guide_code), FIELD(guide_value),
    FIELD(broker), FIELD(shipment_place), FIELD(storage_place), FIELD(expenses), FIELD(expense_names),
    FIELD(passed_11), FIELD(passed_13), FIELD(passed_15), FIELD(passed_37), FIELD(passed_53), FIELD(passed_57),
    FIELD(passed_61)
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0004_fields_local
}  // namespace erp::lkp
