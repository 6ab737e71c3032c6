#include "pgms/common/other_party_goods_call.hpp"

#include <vector>

#include "routines/CHK/CHK00083.hpp"

namespace erp::pgms {

int call_other_party_goods(const OtherPartyGoodsCall& c, const SessionTail& tail) {
    const std::array<ArgView, 24> own = c.arguments();
    std::vector<ArgView> a(own.begin(), own.end());
    for (const ArgView v : {tail.company, tail.unit, tail.database_type, tail.env, tail.conn}) a.push_back(v);
    return Registry::instance().call(routines::CHK00083, Args(a.data(), a.size()));
}

}  // namespace erp::pgms
