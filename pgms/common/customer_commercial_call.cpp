#include "pgms/common/customer_commercial_call.hpp"

#include <iterator>

#include "routines/CHK/CHK00064.hpp"

namespace erp::pgms {

int call_customer_commercial(const CustomerCommercialCall& c) {
    const ArgView a[] = {c.function.view(),         c.type.view(),          c.code.view(),
                         c.text_4.view(),           c.commission.view(),    c.discount.view(),
                         c.minimum_invoice.view(),  c.amount_8.view(),      c.amount_9.view(),
                         c.credit_check.view(),     c.payment_terms.view(), c.freight_terms.view(),
                         c.number_13.view(),        c.price_list.view(),    c.flag_15.view(),
                         c.carrier.view(),          c.number_17.view(),     c.credit_situation.view(),
                         c.digit_19.view(),         c.date_20.view(),       c.text_flag.view(),
                         c.text_code.view(),        c.code_23.view(),       c.category.view(),
                         c.flag_25.view(),          c.result.view(),        c.tail.company,
                         c.tail.unit,               c.tail.database_type,   c.tail.env,
                         c.tail.conn};
    return Registry::instance().call(routines::CHK00064, Args(a, std::size(a)));
}

}  // namespace erp::pgms
