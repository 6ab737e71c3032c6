#include "pgms/SCH/allocation_reader_call.hpp"

#include <iterator>

#include "routines/SCH/SCHV0001.hpp"

namespace erp::sch {

int call_allocation_read(const AllocationReadCall& c) {
    const ArgView a[] = {c.operation.view(),    c.order.view(),        c.application.view(),
                         c.item.view(),         c.item_text.view(),    c.order_kind.view(),
                         c.revision.view(),     c.unit.view(),         c.text_9.view(),
                         c.to_make.view(),      c.made.view(),         c.balance.view(),
                         c.count.view(),        c.allocations.view(),  c.list.view(),
                         c.line.view(),         c.complement.view(),   c.process_text.view(),
                         c.list_setting.view(), c.user_id.view(),      c.caller.view(),
                         c.mode.view(),         c.result.view(),       c.tail.company,
                         c.tail.unit,           c.tail.database_type,  c.tail.env,
                         c.tail.conn};
    static_assert(std::size(a) == 28);
    return Registry::instance().call(routines::SCHV0001, Args(a, std::size(a)));
}

}  // namespace erp::sch
