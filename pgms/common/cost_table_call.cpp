#include "pgms/common/cost_table_call.hpp"

#include <iterator>

#include "routines/CHK/CHK00012.hpp"

namespace erp::pgms {

int call_cost_table(const CostTableCall& c) {
    const ArgView a[] = {c.function.view(),  c.number_2.view(),  c.item.view(),
                         c.text_4.view(),    c.text_5.view(),    c.text_6.view(),
                         c.text_7.view(),    c.date.view(),      c.number_9.view(),
                         c.cost_quantity.view(), c.quantity_11.view(), c.costs.view(),
                         c.text_13.view(),   c.number_14.view(), c.number_15.view(),
                         c.result.view(),    c.tail.company,     c.tail.unit,
                         c.tail.database_type, c.tail.env,       c.tail.conn};
    static_assert(std::size(a) == 21);
    return Registry::instance().call(routines::CHK00012, Args(a, std::size(a)));
}

}  // namespace erp::pgms
