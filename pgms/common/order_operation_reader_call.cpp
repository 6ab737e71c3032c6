#include "pgms/common/order_operation_reader_call.hpp"

#include <iterator>

#include "routines/PRD/PRDV0006.hpp"

namespace erp::pgms {

int call_order_operation_read(const OrderOperationReadCall& c) {
    const ArgView a[] = {c.operation.view(),       c.order.view(),           c.item.view(),
                         c.revision.view(),        c.application.view(),     c.order_kind.view(),
                         c.start_date.view(),      c.planned.view(),         c.item_text.view(),
                         c.unit.view(),            c.order_type.view(),      c.text_12.view(),
                         c.order_operation.view(), c.number_14.view(),       c.subcentre.view(),
                         c.subcentre_short.view(), c.qualification.view(),   c.setup_time.view(),
                         c.run_time.view(),        c.lot.view(),             c.minimum.view(),
                         c.minimum_percentage.view(), c.sequence.view(),     c.mode.view(),
                         c.user_id.view(),         c.caller.view(),          c.result.view(),
                         c.tail.company,           c.tail.unit,              c.tail.database_type,
                         c.tail.env,               c.tail.conn};
    static_assert(std::size(a) == 32);
    return Registry::instance().call(routines::PRDV0006, Args(a, std::size(a)));
}

}  // namespace erp::pgms
