#include "pgms/PRD/booking_calls.hpp"

#include <iterator>
#include <vector>

#include "pgms/common/call_arguments.hpp"

#include "routines/CHK/CHK00033.hpp"
#include "routines/CHK/CHK00070.hpp"
#include "routines/INS/DA002N01.hpp"
#include "routines/PRD/PRDV0001.hpp"
#include "routines/UPD/DA002C01.hpp"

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

namespace {

void append(std::vector<ArgView>& a, const BookingStart& s) {
    for (const ArgView v : {s.start_date.view(), s.start_time.view(), s.order.view(), s.order_operation.view()})
        a.push_back(v);
}

void append(std::vector<ArgView>& a, const BookingFinish& f) {
    for (const ArgView v : {f.end_date.view(), f.end_time.view(), f.subcentre.view(), f.operator_id.view(),
                            f.activity.view(), f.quantity.view()})
        a.push_back(v);
    for (const auto& amount : f.amounts) a.push_back(amount.view());
    for (const ArgView v : {f.booking_flag.view(), f.shift.view(), f.writer_flag.view()}) a.push_back(v);
}

// The insert's list: the machine booked (a resource or a work group), then
// the rest of the booking and the tail.
int insert(std::string_view path, ArgView machine, const BookingStart& start, const FieldArg<Num<8>>& booking_date,
           const BookingFinish& finish, const pgms::SessionTail& tail) {
    std::vector<ArgView> a{machine};
    append(a, start);
    a.push_back(booking_date.view());
    append(a, finish);
    pgms::append_tail(a, tail);
    return pgms::call_list(path, a);
}

}  // namespace

int call_booking_insert(const BookingInsertCall& c) {
    return insert(routines::DA002N01, c.resource.view(), c.start, c.booking_date, c.finish, c.tail);
}

int call_group_booking_insert(const GroupBookingInsertCall& c) {
    return insert(routines::CHK00070, c.work_group.view(), c.start, c.booking_date, c.finish, c.tail);
}

int call_booking_update(const BookingUpdateCall& c) {
    std::vector<ArgView> a{c.kind.view(), c.work_group.view(), c.resource.view()};
    append(a, c.start);
    append(a, c.finish);
    pgms::append_tail(a, c.tail);
    return pgms::call_list(routines::DA002C01, a);
}

}  // namespace erp::prd
