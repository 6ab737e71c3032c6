#include "pgms/common/item_master_call.hpp"

#include <vector>

#include "pgms/common/call_arguments.hpp"
#include "routines/CHK/CHK00043.hpp"

namespace erp::pgms {

int call_item_master(const ItemMasterCall& c) {
    std::vector<ArgView> a = {c.function.view(),      c.item.view(),           c.text_3.view(),
                              c.gtin.view(),          c.tax_gtin.view(),       c.description.view(),
                              c.batch_control.view(), c.special_detail.view(), c.code_9.view(),
                              c.amount_10.view(),     c.amount_11.view(),      c.quantity_12.view(),
                              c.quantity_13.view(),   c.result.view()};
    std::visit([&a](const auto& tail) { append_tail(a, tail); }, c.tail);
    return call_list(routines::CHK00043, a);
}

}  // namespace erp::pgms
