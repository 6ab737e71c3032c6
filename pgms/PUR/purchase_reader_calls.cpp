#include "pgms/PUR/purchase_reader_calls.hpp"

#include <iterator>
#include <utility>
#include <vector>

#include "routines/CHK/CHK00013.hpp"
#include "routines/CHK/CHK00243.hpp"
#include "routines/PUR/PURV0001.hpp"
#include "routines/PUR/PURV0002.hpp"
#include "routines/PUR/PURV0005.hpp"
#include "routines/PUR/PURV0007.hpp"
#include "routines/PUR/PURV0008.hpp"
#include "routines/PUR/PURV0009.hpp"

namespace erp::pur {

CompanyReadHead company_read_head(ReaderOperation& operation, CompanyMailHead& c) {
    return {.operation = operation, .company_type = c.company_type, .company_code = c.company_code, .cgc = c.cgc,
            .cpf = c.cpf, .short_name = c.short_name, .status = c.status, .doc_flag = c.doc_flag,
            .access = c.access};
}

namespace {

// The company head's arguments, in their order.
void append_head(const CompanyReadHead& h, std::vector<ArgView>& a) {
    for (const ArgView v : {h.operation.view(), h.company_type.view(), h.company_code.view(), h.cgc.view(),
                            h.cpf.view(), h.short_name.view(), h.status.view(), h.doc_flag.view(), h.access.view()})
        a.push_back(v);
}

}  // namespace

int call_reader(const CompanyMailRead& c, const SessionTail& tail) {
    std::vector<ArgView> a;
    append_head(c.head, a);
    for (const ArgView v : {c.nfe_sending.view(), c.nfe_copy.view(), c.quality.view(), c.collection_letter.view(),
                            c.purchase_order.view(), c.mode.view(), c.user.view(), c.caller.view(), c.result.view()})
        a.push_back(v);
    return call_with_tail(routines::PURV0005, std::move(a), tail);
}

int call_reader(const AddressRowsRead& c, const SessionTail& tail) {
    std::vector<ArgView> a;
    append_head(c.head, a);
    for (const ArgView v : {c.identification.view(), c.address.view(), c.rows.view(), c.row_count.view(),
                            c.mode.view(), c.user.view(), c.caller.view(), c.result.view()})
        a.push_back(v);
    return call_with_tail(routines::PURV0007, std::move(a), tail);
}

int call_reader(const CollectionRead& c, const SessionTail& tail) {
    return call_with_tail(routines::PURV0009,
                          {c.operation.view(), c.collection.view(), c.buyer.view(), c.buyer_name.view(),
                           c.buyer_status.view(), c.revision.view(), c.created.view(), c.updated.view(),
                           c.closed.view(), c.locked_requisition.view(), c.row_count.view(), c.summary.view(),
                           c.supplier_type.view(), c.supplier.view(), c.payment.view(), c.application.view(),
                           c.split.view(), c.line_count.view(), c.lines.view(), c.mode.view(), c.result.view(),
                           c.user.view(), c.caller.view()},
                          tail);
}

int call_reader(const GeneratedLineList& c, const DatabaseTail& tail) {
    const ArgView a[] = {c.operation.view(),     c.requisition.view(),   c.item.view(),         c.description.view(),
                         c.origin.view(),        c.unit.view(),          c.open_quantity.view(), c.order_type.view(),
                         c.order_number.view(),  c.order_line.view(),    c.supplier_type.view(), c.supplier.view(),
                         c.supplier_name.view(), c.line_mode.view(),     c.list_number.view(),   c.result.view(),
                         tail.database_type,     tail.env,               tail.conn};
    return Registry::instance().call(routines::CHK00243, Args(a, std::size(a)));
}

int call_reader(const CfItemRead& c, const SessionTail& tail) {
    return call_with_tail(routines::PURV0001,
                          {c.operation.view(), c.cf_number.view(), c.supplier_type.view(), c.supplier.view(),
                           c.header_text.view(), c.header_number.view(), c.item.view(), c.cf_code.view(),
                           c.cf_flag.view(), c.purchase_unit.view(), c.factor.view(), c.currency.view(),
                           c.unit_value.view(), c.additional_1.view(), c.additional_2.view(), c.item_rate.view(),
                           c.reference.view(), c.lead_time.view(), c.cf_extra_number.view(), c.user.view(),
                           c.caller.view(), c.mode.view(), c.result.view()},
                          tail);
}

int call_reader(const GuideRead& c, const SessionTail& tail) {
    return call_with_tail(routines::PURV0002,
                          {c.order_type.view(), c.order_number.view(), c.line.view(), c.instalment.view(),
                           c.guide.view(), c.due_date.view(), c.remittance_date.view(), c.loss_date.view(),
                           c.shipment_date.view(), c.guide_code.view(), c.guide_value.view(), c.broker.view(),
                           c.shipment_place.view(), c.storage_place.view(), c.names.view(), c.expenses.view(),
                           c.caller.view(), c.user.view(), c.mode.view(), c.result.view()},
                          tail);
}

int call_reader(const OrderRead& c, const SessionTail& tail) {
    return call_with_tail(
        routines::PURV0008,
        {c.operation.view(),        c.order_type.view(),     c.order_number.view(),    c.revision.view(),
         c.user_reg.view(),         c.date_reg.view(),       c.issue_date.view(),      c.buyer.view(),
         c.buyer_name.view(),       c.buyer_active.view(),   c.expediter.view(),       c.supplier_type.view(),
         c.supplier.view(),         c.supplier_name.view(),  c.offer.view(),           c.payment_term.view(),
         c.delivery_place.view(),   c.billing_place.view(),  c.collection_place.view(), c.transport.view(),
         c.indicator.view(),        c.carrier.view(),        c.line_count.view(),      c.lines_last.view(),
         c.lines_count.view(),      c.lines.view(),          c.line.view(),            c.deliveries_last.view(),
         c.deliveries_count.view(), c.deliveries.view(),     c.requisition.view(),     c.instalment_count.view(),
         c.instalments.view(),      c.text.view(),           c.user.view(),            c.caller.view(),
         c.mode.view(),             c.result.view()},
        tail);
}

int call_reader(const RequisitionRead& c, const SessionTail& tail) {
    return call_with_tail(routines::CHK00013,
                          {c.operation.view(), c.requisition.view(), c.revision.view(), c.item.view(),
                           c.drawing_revision.view(), c.description.view(), c.commodity.view(), c.issued.view(),
                           c.effective.view(), c.account.view(), c.application.view(), c.application_ind.view(),
                           c.allows_order.view(), c.destination.view(), c.destination_name.view(), c.unit.view(),
                           c.requester.view(), c.buyer.view(), c.instalments.view(), c.quantity.view(),
                           c.result.view()},
                          tail);
}

}  // namespace erp::pur
