#include "pgms/common/user_register_calls.hpp"

#include <vector>

#include "pgms/common/call_arguments.hpp"
#include "routines/GEN/GENV0006.hpp"
#include "routines/INS/DA024N01.hpp"
#include "routines/UPD/DA024C02.hpp"

namespace erp::pgms {

namespace {

void append(std::vector<ArgView>& a, const UserHead& h) {
    for (const ArgView v : {h.user.view(), h.name.view(), h.short_name.view(), h.priority.view(),
                            h.selector.view(), h.unit.view(), h.group.view(), h.marks.view()})
        a.push_back(v);
}

void append(std::vector<ArgView>& a, const UserLinks& l) {
    for (const auto& p : l.programs) a.push_back(p.view());
    for (const ArgView v : {l.email.view(), l.expediter.view(), l.planner.view(), l.coordinator.view(),
                            l.buyer.view()})
        a.push_back(v);
}

}  // namespace

int call_user_read(const UserReadCall& c) {
    std::vector<ArgView> a;
    append(a, c.head);
    for (const ArgView v : {c.amounts_code.view(), c.first_amount.view(), c.second_amount.view()}) a.push_back(v);
    append(a, c.links);
    for (const ArgView v : {c.active.view(), c.amounts_indicator.view(), c.program.view(), c.user_id.view(),
                            c.mode.view(), c.amounts_mode.view(), c.result.view(), c.tail.company, c.tail.unit,
                            c.tail.database_type, c.tail.env, c.tail.conn})
        a.push_back(v);
    return call_list(routines::GENV0006, a);
}

int call_user_insert(const UserInsertCall& c) {
    std::vector<ArgView> a;
    append(a, c.head);
    append(a, c.links);
    a.push_back(c.active.view());
    append_tail(a, c.tail);
    return call_list(routines::DA024N01, a);
}

int call_user_update(const UserUpdateCall& c) {
    std::vector<ArgView> a;
    append(a, c.head);
    append(a, c.links);
    append_tail(a, c.tail);
    return call_list(routines::DA024C02, a);
}

}  // namespace erp::pgms
