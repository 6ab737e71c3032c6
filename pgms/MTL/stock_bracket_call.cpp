#include "pgms/MTL/stock_bracket_call.hpp"

#include <vector>

#include "routines/CHK/CHK00035.hpp"

namespace erp::mtl {

int call_stock_bracket(const StockBracketCall& c) {
    std::vector<ArgView> a{c.function.view(), c.item.view(), c.description.view(), c.item_flag.view(),
                           c.unit.view()};
    for (const StockBracketSide* s : {&c.exit, &c.entry})
        for (const ArgView v : {s->document.view(), s->document_number.view(), s->location.view(), s->lot.view(),
                                s->project.view(), s->quantity.view()})
            a.push_back(v);
    for (const ArgView v : {c.check_date.view(), c.check_number.view(), c.listing_number.view(), c.result.view(),
                            c.tail.company, c.tail.unit, c.tail.database_type, c.tail.env, c.tail.conn})
        a.push_back(v);
    return Registry::instance().call(routines::CHK00035, Args(a.data(), a.size()));
}

}  // namespace erp::mtl
