#include "pgms/common/other_party_goods_call.hpp"

#include <vector>

#include "pgms/common/call_arguments.hpp"
#include "routines/CHK/CHK00083.hpp"

namespace erp::pgms {

int call_other_party_goods(const OtherPartyGoodsCall& c, const SessionTail& tail) {
    const std::array<ArgView, 24> own = c.arguments();
    std::vector<ArgView> a(own.begin(), own.end());
    return call_with_tail(routines::CHK00083, a, tail);
}

}  // namespace erp::pgms
