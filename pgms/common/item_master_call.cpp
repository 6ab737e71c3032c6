#include "pgms/common/item_master_call.hpp"

#include <iterator>

#include "routines/CHK/CHK00043.hpp"

namespace erp::pgms {

int call_item_master(const ItemMasterCall& c) {
    const ArgView a[] = {c.function.view(),    c.item.view(),           c.text_3.view(),
                         c.gtin.view(),        c.tax_gtin.view(),       c.description.view(),
                         c.batch_control.view(), c.special_detail.view(), c.code_9.view(),
                         c.amount_10.view(),   c.amount_11.view(),      c.quantity_12.view(),
                         c.quantity_13.view(), c.result.view(),         c.tail.company,
                         c.tail.unit,          c.tail.database_type,    c.tail.env,
                         c.tail.conn};
    return Registry::instance().call(routines::CHK00043, Args(a, std::size(a)));
}

}  // namespace erp::pgms
