#include "pgms/common/delivery_hours_call.hpp"

#include <vector>

#include "pgms/common/call_arguments.hpp"
#include "routines/CHK/CHK00053.hpp"

namespace erp::pgms {

int call_delivery_hours(const DeliveryHoursCall& c) {
    std::vector<ArgView> a{c.function.view(), c.customer_type.view(), c.customer_code.view()};
    for (const auto& w : c.work_4) a.push_back(w.view());
    a.push_back(c.delivery_hours.view());
    for (const auto& w : c.work_19) a.push_back(w.view());
    a.push_back(c.result.view());
    append_tail(a, c.tail);
    return call_list(routines::CHK00053, a);
}

}  // namespace erp::pgms
