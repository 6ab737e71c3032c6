#include "pgms/common/purchase_history_call.hpp"

#include <iterator>

#include "routines/CHK/CHK00156.hpp"

namespace erp::pgms {

int call_purchase_history(const PurchaseHistoryCall& c) {
    const ArgView a[] = {
        c.function.view(),        c.item.view(),          c.supplier_type.view(),   c.supplier.view(),
        c.supplier_cnpj.view(),   c.supplier_cpf.view(),  c.tax_id_kind.view(),     c.order_type.view(),
        c.order_number.view(),    c.delivery_place.view(), c.billing_place.view(),  c.collection_place.view(),
        c.transport_terms.view(), c.carrier.view(),       c.supplier_dili.view(),   c.payment_term.view(),
        c.issue_date.view(),      c.line.view(),          c.application.view(),     c.purchase_unit.view(),
        c.factor.view(),          c.currency.view(),      c.price.view(),           c.date.view(),
        c.since.view(),           c.instalment.view(),    c.reserved_27.view(),     c.reserved_28.view(),
        c.reserved_29.view(),     c.term_text.view(),     c.supplier_name.view(),   c.supplier_status.view(),
        c.any_supplier.view(),    c.reserved_34.view(),   c.authorized_only.view(), c.reserved_36.view(),
        c.result.view(),          c.tail.company,         c.tail.unit,              c.tail.database_type,
        c.tail.env,               c.tail.conn};
    return Registry::instance().call(routines::CHK00156, Args(a, std::size(a)));
}

}  // namespace erp::pgms
