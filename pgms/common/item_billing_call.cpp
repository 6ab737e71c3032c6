#include "pgms/common/item_billing_call.hpp"

#include "routines/CHK/CHK00073.hpp"

namespace erp::pgms {

int call_item_billing(const ItemBillingCall& c) {
    std::vector<ArgView> a;
    a.reserve(35);
    for (const ArgView v : {c.function.view(), c.item.view(), c.species.view(), c.packaging.view(),
                            c.group.view(), c.discount_rate.view(), c.commission_rate.view(), c.icms_rate.view(),
                            c.icms_rate_2.view(), c.icms_rate_3.view(), c.flag_11.view(), c.changed_on.view()})
        a.push_back(v);
    for (const FieldArg<Text<11>>& v : c.accounts) a.push_back(v.view());
    for (const ArgView v : {c.origin.view(), c.sale_type.view(), c.kind.view(), c.topic.view()}) a.push_back(v);
    for (const FieldArg<Num<8, 3>>& v : c.quantities) a.push_back(v.view());
    for (const ArgView v : {c.result.view(), c.tail.company, c.tail.unit, c.tail.database_type, c.tail.env,
                            c.tail.conn})
        a.push_back(v);
    return Registry::instance().call(routines::CHK00073, Args(a.data(), a.size()));
}

}  // namespace erp::pgms
