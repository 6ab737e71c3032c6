#include "pgms/common/partner_flags_call.hpp"

#include <vector>

#include "routines/CHK/CHK00053.hpp"

namespace erp::pgms {

int call_partner_flags(const PartnerFlagsCall& c) {
    std::vector<ArgView> a = {c.function.view(), c.type.view(), c.code.view()};
    for (const FieldArg<Text<1>>& v : c.customer_flags) a.push_back(v.view());
    a.push_back(c.work_9.view());
    a.push_back(c.work_10.view());
    for (const FieldArg<Text<1>>& v : c.work_flags) a.push_back(v.view());
    for (const ArgView v : {c.delivery_hours.view(), c.work_19.view(), c.work_20.view(), c.work_21.view(),
                            c.suframa_registration.view(), c.work_23.view(), c.taxpayer.view(), c.work_25.view(),
                            c.work_26.view(), c.result.view(), c.tail.database_type, c.tail.env, c.tail.conn})
        a.push_back(v);
    return Registry::instance().call(routines::CHK00053, Args(a.data(), a.size()));
}

int read_partner_flags(FieldArg<Text<1>> function, FieldArg<Text<1>> type, FieldArg<Num<5>> code,
                       PartnerFlags& out, FieldArg<Num<5>> result, const DatabaseTail& tail) {
    PartnerFlags& p = out;
    std::array<Text<1>, 5>& f = p.customer_flags;
    std::array<Text<1>, 7>& w = p.work_flags;
    return call_partner_flags({
        .function = function,
        .type = type,
        .code = code,
        .customer_flags = {f[0], f[1], f[2], f[3], f[4]},
        .work_9 = p.work_9,
        .work_10 = p.work_10,
        .work_flags = {w[0], w[1], w[2], w[3], w[4], w[5], w[6]},
        .delivery_hours = p.delivery_hours,
        .work_19 = p.work_19,
        .work_20 = p.work_20,
        .work_21 = p.work_21,
        .suframa_registration = p.suframa_registration,
        .work_23 = p.work_23,
        .taxpayer = p.taxpayer,
        .work_25 = p.work_25,
        .work_26 = p.work_26,
        .result = result,
        .tail = tail,
    });
}

}  // namespace erp::pgms
