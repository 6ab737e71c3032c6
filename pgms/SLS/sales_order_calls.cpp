#include "pgms/SLS/sales_order_calls.hpp"

#include <iterator>

#include "routines/CHK/CHK00061.hpp"
#include "routines/CHK/CHK00256.hpp"

namespace erp::sls {

int call_sales_order(const SalesOrderCall& c) {
    const ArgView a[] = {c.function.view(),       c.order.view(),          c.customer_type.view(),
                         c.customer_code.view(),  c.text_5.view(),         c.flag_6.view(),
                         c.carrier.view(),        c.redispatch_carrier.view(), c.payment_terms.view(),
                         c.code_10.view(),        c.delivery_terms.view(), c.transport_mode.view(),
                         c.sale_type.view(),      c.order_date.view(),     c.date_15.view(),
                         c.discount.view(),       c.afm.view(),            c.number_18.view(),
                         c.text_19.view(),        c.text_20.view(),        c.flag_21.view(),
                         c.representative.view(), c.text_23.view(),       c.result.view(),
                         c.tail.company,          c.tail.unit,             c.tail.database_type,
                         c.tail.env,              c.tail.conn};
    return Registry::instance().call(routines::CHK00256, Args(a, std::size(a)));
}

int call_order_delivery(const OrderDeliveryCall& c) {
    const ArgView a[] = {c.function.view(),         c.order.view(),           c.order_line.view(),
                         c.delivery.view(),         c.digit_5.view(),         c.delivery_date.view(),
                         c.second_date.view(),      c.delivery_address.view(), c.billing_address.view(),
                         c.sale_type.view(),        c.quantity.view(),        c.quantity_2.view(),
                         c.quantity_3.view(),       c.quantity_4.view(),      c.currency.view(),
                         c.unit_price.view(),       c.unit_discount.view(),   c.commission.view(),
                         c.line_discount.view(),    c.status.view(),          c.text_21.view(),
                         c.price_1.view(),          c.price_2.view(),         c.invoice_currency.view(),
                         c.result.view(),           c.tail.company,           c.tail.unit,
                         c.tail.database_type,      c.tail.env,               c.tail.conn};
    return Registry::instance().call(routines::CHK00061, Args(a, std::size(a)));
}

}  // namespace erp::sls
