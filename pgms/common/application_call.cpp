#include "pgms/common/application_call.hpp"

#include "pgms/common/call_arguments.hpp"
#include "routines/CHK/CHK00007.hpp"

namespace erp::pgms {

int call_application(const ApplicationCall& c) {
    std::vector<ArgView> a{c.function.view(), c.application.view(), c.description.view(), c.code_4.view()};
    for (const auto& d : c.dates) a.push_back(d.view());
    a.push_back(c.text_9.view());
    a.push_back(c.status.view());
    for (const auto& f : c.flags_11) a.push_back(f.view());
    for (const ArgView v : {c.number_14.view(), c.code_15.view(), c.code_16.view(), c.text_17.view(),
                            c.flag_18.view(), c.code_19.view(), c.text_20.view()})
        a.push_back(v);
    for (const auto& f : c.flags) a.push_back(f.view());
    for (const ArgView v : {c.result.view(), c.tail.company, c.tail.unit, c.tail.database_type, c.tail.env,
                            c.tail.conn})
        a.push_back(v);
    return Registry::instance().call(routines::CHK00007, Args(a.data(), a.size()));
}

int call_application_status(const ApplicationStatusCall& c) {
    std::vector<ArgView> a{c.function.view(), c.application.view(), c.description.view(), c.status.view(),
                           c.result.view()};
    return call_with_tail(routines::CHK00007, a, c.tail);
}

}  // namespace erp::pgms
