#include "pgms/common/item_stock_call.hpp"

#include "pgms/common/call_arguments.hpp"
#include "routines/CHK/CHK00016.hpp"

namespace erp::pgms {

int call_item_stock(const ItemStockCall& c) {
    std::vector<ArgView> a;
    a.reserve(31);
    for (const ArgView v : {c.function.view(), c.item.view(), c.flag_3.view(), c.flag_4.view(), c.rate_5.view(),
                            c.number_6.view(), c.default_location_flag.view(), c.default_location.view(),
                            c.quantity_9.view(), c.number_10.view(), c.flag_11.view()})
        a.push_back(v);
    for (const auto& v : c.numbers_12) a.push_back(v.view());
    a.push_back(c.flag_15.view());
    for (const auto& v : c.quantities) a.push_back(v.view());
    for (const ArgView v : {c.rate_22.view(), c.receipt_tolerance.view(), c.planner.view(), c.flag_25.view(),
                            c.result.view(), c.tail.company, c.tail.unit, c.tail.database_type, c.tail.env,
                            c.tail.conn})
        a.push_back(v);
    return Registry::instance().call(routines::CHK00016, Args(a.data(), a.size()));
}

int call_over_delivery(const OverDeliveryCall& c) {
    std::vector<ArgView> a{c.function.view(), c.item.view(), c.over_delivery.view(), c.result.view()};
    return call_with_tail(routines::CHK00016, a, c.tail);
}

int call_item_sales(const ItemSalesCall& c) {
    std::vector<ArgView> a{c.function.view(), c.item.view(), c.sales_multiple.view(), c.quantity_4.view(),
                           c.result.view()};
    return call_with_tail(routines::CHK00016, a, c.tail);
}

}  // namespace erp::pgms
