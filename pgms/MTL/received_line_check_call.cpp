#include "pgms/MTL/received_line_check_call.hpp"

#include <vector>

#include "routines/CHK/CHK00193.hpp"

namespace erp::mtl {

int call_received_line_check(const ReceivedLineCheckCall& c) {
    std::vector<ArgView> a{c.function.view(), c.note.view(),     c.line.view(),   c.number_4.view(),
                           c.date_5.view(),   c.number_6.view(), c.quantity.view(), c.amount.view()};
    for (const ReceivedLineCheckGroup& g : c.groups) {
        a.push_back(g.code.view());
        for (const auto& amount : g.amounts) a.push_back(amount.view());
    }
    for (const ArgView v : {c.result.view(), c.tail.company, c.tail.unit, c.tail.database_type, c.tail.env,
                            c.tail.conn})
        a.push_back(v);
    return Registry::instance().call(routines::CHK00193, Args(a.data(), a.size()));
}

}  // namespace erp::mtl
