#include "pgms/common/payment_condition_call.hpp"

#include <iterator>

#include "routines/CHK/CHK00242.hpp"

namespace erp::pgms {

int call_payment_condition(const PaymentConditionCall& c) {
    const ArgView a[] = {c.function.view(),  c.condition.view(), c.text_3.view(),
                         c.description.view(), c.text_5.view(),  c.number_6.view(),
                         c.number_7.view(),  c.text_8.view(),    c.number_9.view(),
                         c.text_10.view(),   c.amount_11.view(), c.financial_percentage.view(),
                         c.rate_13.view(),   c.result.view(),    c.tail.company,
                         c.tail.unit,        c.tail.database_type, c.tail.env,
                         c.tail.conn};
    static_assert(std::size(a) == 19);
    return Registry::instance().call(routines::CHK00242, Args(a, std::size(a)));
}

}  // namespace erp::pgms
