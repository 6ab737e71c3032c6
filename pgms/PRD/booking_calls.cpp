#include "pgms/PRD/booking_calls.hpp"

#include <iterator>

#include "routines/CHK/CHK00033.hpp"
#include "routines/PRD/PRDV0001.hpp"

namespace erp::prd {

int call_booking_read(const BookingReadCall& c) {
    const ArgView a[] = {c.operation.view(),      c.kind.view(),              c.resource.view(),
                         c.work_group.view(),     c.start_date.view(),        c.start_time.view(),
                         c.closed_order_rule.view(), c.order.view(),          c.order_operation.view(),
                         c.booking_date.view(),   c.end_date.view(),          c.end_time.view(),
                         c.subcentre.view(),      c.operator_id.view(),       c.activity.view(),
                         c.quantity.view(),       c.booking_flag.view(),      c.shift.view(),
                         c.activity_text.view(),  c.activity_order.view(),    c.user_id.view(),
                         c.caller.view(),         c.mode.view(),              c.result.view(),
                         c.tail.company,          c.tail.unit,                c.tail.database_type,
                         c.tail.env,              c.tail.conn};
    return Registry::instance().call(routines::PRDV0001, Args(a, std::size(a)));
}

int call_production_order(const ProductionOrderCall& c) {
    const ArgView a[] = {c.function.view(),       c.order.view(),         c.item.view(),
                         c.kind.view(),           c.revision.view(),      c.application.view(),
                         c.text_7.view(),         c.text_8.view(),        c.lot.view(),
                         c.date_10.view(),        c.date_11.view(),       c.number_12.view(),
                         c.start_date.view(),     c.number_14.view(),     c.first_date.view(),
                         c.closing_date.view(),   c.number_17.view(),     c.to_manufacture.view(),
                         c.manufactured.view(),   c.text_20.view(),       c.item_description.view(),
                         c.data_22.view(),        c.data_23.view(),       c.result.view(),
                         c.tail.company,          c.tail.unit,            c.tail.database_type,
                         c.tail.env,              c.tail.conn};
    return Registry::instance().call(routines::CHK00033, Args(a, std::size(a)));
}

}  // namespace erp::prd
