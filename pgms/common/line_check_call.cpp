#include "pgms/common/line_check_call.hpp"

#include <vector>

#include "routines/CHK/CHK00177.hpp"

namespace erp::pgms {

int call_line_check(const LineCheckCall& c) {
    std::vector<ArgView> a{c.function,           c.source, c.party_state, c.party_code, c.state_registration,
                           c.party_document, c.alternative_allowed, c.nature};
    for (const ArgView v : c.rules) a.push_back(v);
    for (const ArgView v : {c.nature_code, c.direction, c.nature_text, c.unused_22, c.line_table, c.line_count,
                            c.refused_row, c.result, c.tail.company, c.tail.unit, c.tail.database_type, c.tail.env,
                            c.tail.conn})
        a.push_back(v);
    return Registry::instance().call(routines::CHK00177, Args(a.data(), a.size()));
}

}  // namespace erp::pgms
