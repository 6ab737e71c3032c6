#include "pgms/common/tax_situation_register_calls.hpp"

#include <vector>

#include "pgms/common/call_arguments.hpp"
#include "routines/GEN/GENV0009.hpp"
#include "routines/INS/DA078N01.hpp"
#include "routines/UPD/DA078C01.hpp"

namespace erp::pgms {

namespace {

std::vector<ArgView> arguments(const TaxSituationRow& r) {
    return {r.classification.view(), r.fiscal_code.view(), r.pdif.view(),       r.ibpt.view(),
            r.pis.view(),            r.cofins.view(),      r.ipi.view(),        r.icms.view(),
            r.csosn.view(),          r.framing.view(),     r.additional.view(), r.relief.view(),
            r.subst_rate.view(),     r.subst_margin.view(), r.topic_kind.view(), r.topic.view()};
}

}  // namespace

int call_tax_situation_read(const TaxSituationReadCall& c) {
    std::vector<ArgView> a = arguments(c.row);
    for (const ArgView v : {c.program.view(), c.user_id.view(), c.mode.view(), c.result.view()}) a.push_back(v);
    append_tail(a, c.tail);
    return call_list(routines::GENV0009, a);
}

int call_tax_situation_write(bool insert, const TaxSituationRow& row, const SessionTail& tail) {
    std::vector<ArgView> a = arguments(row);
    append_tail(a, tail);
    return call_list(insert ? std::string_view(routines::DA078N01) : routines::DA078C01, a);
}

}  // namespace erp::pgms
