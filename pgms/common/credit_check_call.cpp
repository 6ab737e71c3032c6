#include "pgms/common/credit_check_call.hpp"

#include <iterator>

#include "routines/CHK/CHK00034.hpp"

namespace erp::pgms {

int call_credit_check(const CreditCheckCall& c) {
    const ArgView a[] = {c.function.view(),     c.customer_type.view(), c.customer_code.view(),
                         c.text_4.view(),       c.text_5.view(),        c.invoice_type.view(),
                         c.invoice_number.view(), c.credit_limit.view(), c.amount_9.view(),
                         c.amount_10.view(),    c.receivable.view(),    c.text_12.view(),
                         c.number_13.view(),    c.result.view(),        c.tail.company,
                         c.tail.unit,           c.tail.database_type,   c.tail.env,
                         c.tail.conn};
    static_assert(std::size(a) == 19);
    return Registry::instance().call(routines::CHK00034, Args(a, std::size(a)));
}

}  // namespace erp::pgms
