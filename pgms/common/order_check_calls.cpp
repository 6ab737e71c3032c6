#include "pgms/common/order_check_calls.hpp"

#include "pgms/common/call_arguments.hpp"
#include "routines/CHK/CHK00078.hpp"
#include "routines/CHK/CHK00115.hpp"
#include "routines/CHK/CHK00149.hpp"

namespace erp::pgms {

int call_order_check(const OrderCheckCall& c) {
    std::vector<ArgView> a{c.function.view(),    c.order_type.view(),    c.order_number.view(),
                           c.revision.view(),    c.supplier_type.view(), c.supplier.view(),
                           c.buyer.view(),       c.expediter.view(),     c.code_9.view(),
                           c.code_10.view(),     c.code_11.view(),       c.code_12.view(),
                           c.flag_13.view(),     c.number_14.view(),     c.payment_term.view(),
                           c.date_16.view(),     c.number_17.view(),     c.line.view(),
                           c.supplier_cnpj.view(), c.supplier_cpf.view(), c.supplier_kind.view(),
                           c.supplier_name.view(), c.buyer_name.view(),  c.read_option.view(),
                           c.person_code.view(), c.result.view()};
    return call_with_tail(routines::CHK00149, a, c.tail);
}

int call_order_line(const OrderLineCall& c) {
    std::vector<ArgView> a{c.function.view(),      c.order_type.view(),    c.order_number.view(),
                           c.line.view(),          c.item.view(),          c.number_6.view(),
                           c.revision.view(),      c.person_code.view(),   c.unit.view(),
                           c.factor.view(),        c.currency.view(),      c.unit_price.view(),
                           c.added_value_1.view(), c.added_value_2.view(), c.rate.view(),
                           c.date.view(),          c.code_17.view(),       c.number_18.view(),
                           c.instalment.view(),    c.person_status.view(), c.description.view(),
                           c.user_id.view(),       c.program.view(),       c.result.view()};
    return call_with_tail(routines::CHK00115, a, c.tail);
}

int call_instalment(const InstalmentCall& c) {
    std::vector<ArgView> a{c.function.view(),   c.order_type.view(), c.order_number.view(), c.revision.view(),
                           c.buyer.view(),      c.buyer_name.view(), c.line.view(),         c.item_unit.view(),
                           c.order_unit.view(), c.factor.view(),     c.instalment.view()};
    for (const auto& d : c.dates) a.push_back(d.view());
    for (const ArgView v : {c.ordered.view(), c.received.view(), c.third.view(), c.open.view(), c.result.view()})
        a.push_back(v);
    return call_with_tail(routines::CHK00078, a, c.tail);
}

}  // namespace erp::pgms
