#include "pgms/common/quotation_call.hpp"

#include <iterator>

#include "routines/CHK/CHK00050.hpp"

namespace erp::pgms {

int call_quotations(const QuotationCall& c) {
    const ArgView a[] = {c.function.view(),        c.item.view(),          c.supplier_type.view(),
                         c.supplier.view(),        c.date.view(),          c.price.view(),
                         c.lead_time.view(),       c.supplier_item.view(), c.quantity.view(),
                         c.currency.view(),        c.payment_term.view(),  c.supplier_name.view(),
                         c.supplier_dili.view(),   c.supplier_status.view(), c.term_text.view(),
                         c.wanted_quantity.view(), c.quotes_since.view(), c.result.view(),
                         c.tail.company,           c.tail.unit,            c.tail.database_type,
                         c.tail.env,               c.tail.conn};
    return Registry::instance().call(routines::CHK00050, Args(a, std::size(a)));
}

}  // namespace erp::pgms
