#include "pgms/MTL/MTLP0005_reader_call.hpp"

#include <iterator>

namespace erp::mtl {

int call_returns_by_lot_read(const ReturnsByLotReadCall& c) {
    const ArgView a[] = {c.operation.view(),        c.note.view(),               c.note_line.view(),
                         c.item.view(),             c.revision.view(),           c.received.view(),
                         c.gross.view(),            c.value_2.view(),            c.value_3.view(),
                         c.cost.view(),             c.fiscal_code.view(),        c.return_flag.view(),
                         c.description.view(),      c.unit_of_measure.view(),    c.origin.view(),
                         c.invoice_type.view(),     c.invoice_number.view(),     c.invoice_line.view(),
                         c.product.view(),          c.packing_list.view(),       c.invoice_quantity.view(),
                         c.delivered_quantity.view(), c.unit_value.view(),       c.delivered_value.view(),
                         c.line_type.view(),        c.lot_count.view(),          c.lots.view(),
                         c.user_id.view(),          c.caller.view(),             c.mode.view(),
                         c.result.view(),           c.tail.company,              c.tail.unit,
                         c.tail.database_type,      c.tail.env,                  c.tail.conn};
    static_assert(std::size(a) == kMtlv0005Parameters);
    return Registry::instance().call(kMtlv0005Path, Args(a, std::size(a)));
}

}  // namespace erp::mtl
