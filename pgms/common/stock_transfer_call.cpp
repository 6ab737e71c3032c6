#include "pgms/common/stock_transfer_call.hpp"

#include <iterator>

#include "routines/CHK/CHK00139.hpp"

namespace erp::pgms {

int call_stock_transfer(const StockTransferCall& c) {
    const ArgView a[] = {c.function.view(),       c.delivery_order.view(), c.delivery_order_line.view(),
                         c.invoice_type.view(),   c.invoice_number.view(), c.line_number.view(),
                         c.stock_document.view(), c.stock_line.view(),     c.item_code.view(),
                         c.text_10.view(),        c.text_11.view(),        c.text_12.view(),
                         c.text_13.view(),        c.reference_text.view(), c.application.view(),
                         c.text_16.view(),        c.number_17.view(),      c.number_18.view(),
                         c.movement_kind.view(),  c.text_20.view(),        c.quantity.view(),
                         c.text_22.view(),        c.text_23.view(),        c.text_24.view(),
                         c.text_25.view(),        c.number_26.view(),      c.text_27.view(),
                         c.text_28.view(),        c.result.view(),         c.tail.company,
                         c.tail.unit,             c.tail.database_type,    c.tail.env,
                         c.tail.conn};
    static_assert(std::size(a) == 34);
    return Registry::instance().call(routines::CHK00139, Args(a, std::size(a)));
}

}  // namespace erp::pgms
