// PRDP0001 time bookings: the field map of its data block, for the screen
// description screens/PRD/PRDP0001.scr.
#include <cstddef>

#include "pgms/PRD/PRDP0001.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::prd {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Prdp0001Block, m)
const screen::FieldMapRegistrar fields{kPrdp0001Spec.screenset, {
    FIELD(result), FIELD(option_1), FIELD(option_2), FIELD(kind), FIELD(resource), FIELD(resource_description),
    FIELD(resource_text), FIELD(work_group), FIELD(group_description), FIELD(start_date), FIELD(start_time_typed),
    FIELD(end_date), FIELD(end_time_typed), FIELD(booking_date), FIELD(order), FIELD(order_kind), FIELD(item),
    FIELD(item_description), FIELD(to_manufacture), FIELD(manufactured), FIELD(to_book), FIELD(qualification),
    FIELD(operation_description), FIELD(operation), FIELD(subcentre), FIELD(subcentre_description),
    FIELD(operator_id), FIELD(activity), FIELD(activity_text), FIELD(quantity), FIELD(booked_on_operation),
    FIELD(shift),
}};
#undef FIELD

}  // namespace
}  // namespace erp::prd
