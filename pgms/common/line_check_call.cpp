#include "pgms/common/line_check_call.hpp"

#include <iterator>
#include <vector>

#include "routines/CHK/CHK00177.hpp"

namespace erp::pgms {

int call_line_check(const LineCheckCall& c) {
    const ArgView head[] = {c.function.view(),           c.source.view(),         c.party_state.view(),
                            c.party_code.view(),         c.state_registration.view(), c.party_document.view(),
                            c.alternative_allowed.view(), c.nature.view()};
    std::vector<ArgView> a(std::begin(head), std::end(head));
    for (const FieldArg<Text<1>>& v : c.rules) a.push_back(v.view());
    for (const ArgView v : {c.nature_code.view(), c.direction.view(), c.nature_text.view(), c.unused_22.view(),
                            c.line_table.view(), c.line_count.view(), c.refused_row.view(), c.result.view(),
                            c.tail.company, c.tail.unit, c.tail.database_type, c.tail.env, c.tail.conn})
        a.push_back(v);
    return Registry::instance().call(routines::CHK00177, Args(a.data(), a.size()));
}

}  // namespace erp::pgms
