// SLSP0008, the invoice lines screen: the checks of a line's packing list,
// unit, quantity (against the order's balance, the sales multiple and the
// stock) and value (the customer's credit), and of the invoice's totals.
#include "messages/0200.hpp"
#include "messages/0300.hpp"
#include "messages/0400.hpp"
#include "messages/0500.hpp"
#include "messages/1200.hpp"
#include "messages/1500.hpp"
#include "messages/1600.hpp"
#include "pgms/SLS/SLSP0008_screen.hpp"
#include "pgms/common/credit_check_call.hpp"

namespace erp::sls::slsp0008 {

// "USA-ROMANEIO".
void SLSP0008::packing_list() {
    if (!ok() || b_.new_line()) return;
    if (!l().without_packing_list() || !b_.snapshot.with_packing_list()) return;
    Text<2> t2;
    routine(kInvoiceCheck, code("8"), b_.invoice_type, b_.invoice_number, l().anfln_linha_nota,
            b_.header.customer_type, b_.header.customer_code, t2);
    if (ok()) b_.snapshot.usa_romanei.set("0");
}

void SLSP0008::unit_of_sale() {
    if (!ok()) return;
    Text<6> t6;
    Text<1> a, b, c;
    Quantity q;
    short_routine(kUnit, code("2"), l().anfln_unid_medida, t80_, t20_, t6, a, b, c, q);
}

// "QTD-LINHA-NFF".
void SLSP0008::delivered_quantity() {
    if (!ok()) return;
    CurrentLine& c = l();
    const OrderDelivery& d = c.delivery;
    const Decimal q = c.anfln_qtd_entr.value();
    const bool moves_stock = operation_.flag(rule::kMovesStock);
    if (q.is_zero() && moves_stock) return set_result(messages::kQuantityZero);
    if (!c.sm_number.value().is_zero() && q > c.sm_quantity.value())
        return set_result(messages::kDeliveredAboveMaterialRequest);
    const bool from_order = b_.order_line();
    if (from_order && b_.totals.deducts_order_quantity() &&
        q > d.balance_by_quantity.value() + b_.snapshot.qtd_entr.value())
        return set_result(messages::kQuantityAboveOrderBalance);
    if (from_order && b_.totals.deducts_order_value() &&
        q > d.balance_by_value.value() + b_.snapshot.qtd_entr.value())
        return set_result(messages::kQuantityAboveOrderBalance);
    if (from_order && q != d.quantity.value() && !q.is_zero() && b_.customer.refuses_partial_delivery())
        return set_result(messages::kCustomerRefusesPartialDelivery);
    if (output_invoice() && moves_stock && c.product_line() && b_.checks_stock() &&
        c.without_packing_list())
        check_stock();
}

void SLSP0008::check_stock() {
    CurrentLine& c = l();
    Quantity available;
    Text<10> item10, location("%");
    Text<15> lot("%");
    Num<8> date;
    Text<1> three("3"), n("N");
    routine(kStock, code("3"), item10, c.anfln_produto, location, lot, date, available, three, n, area_->user_id);
    if (!ok()) return;
    const LinesCustomerData& k = b_.customer;
    const Decimal needed = k.item_qty_d2.value() + k.item_qty_d1.value() + k.item_qty_c1.value() +
                           k.item_qty_b2.value() - c.delivery.quantity2.value() + c.anfln_qtd_entr.value() -
                           b_.snapshot.qtd_entr.value();
    if (available.value() < needed) set_result(messages::kQuantityAboveStock);
}

// "QTD-LINHA-NFF1".
void SLSP0008::sales_multiple() {
    if (!ok() || !b_.typed_line()) return;
    const Decimal m = l().sales_multiple.value();
    if (m.is_zero()) return;
    const Decimal q = l().anfln_qtd_entr.value();
    const Decimal whole = divide(q, m, 0);
    if (!(q - whole * m).truncated(2).is_zero()) set_result(messages::kQuantityNotMultiple);
}

// "VALOR-LINHA-NFF": the credit check when the line's value grows.
void SLSP0008::line_value() {
    if (!ok()) return;
    const char mode = mode_char();
    const Decimal now = l().anfln_valor_linha.value();
    const Decimal before = b_.snapshot.valor_linha.value();
    if ((mode != 'I' && mode != 'A') || now <= before || !b_.header.bills_instalments() ||
        b_.customer.credit_limit.value().is_zero())
        return;
    Amount increase(now - before);
    Text<3> series;  // passed blank
    pgms::CreditCheckAnswers unused;
    pgms::call_credit_check({.function = code(b_.credit_check_function()), .customer_type = b_.header.customer_type,
                             .customer_code = b_.header.customer_code, .text_4 = sale_type_code_, .text_5 = series,
                             .invoice_type = b_.invoice_type, .invoice_number = b_.invoice_number,
                             .credit_limit = b_.customer.credit_limit, .amount_9 = unused.amount_9,
                             .amount_10 = unused.amount_9, .receivable = increase, .text_12 = unused.text_12,
                             .number_13 = unused.number_13, .result = result(), .tail = routine_tail()});
}

void SLSP0008::invoice_total() {
    if (ok() && !b_.customer.minimum_invoice_value.value().is_zero() &&
        b_.totals.lines_value_total.value() < b_.customer.minimum_invoice_value.value())
        set_result(messages::kBelowMinimumBilling);
}

void SLSP0008::duplicates_total() {
    if (ok() && !b_.totals.duplicates_total.value().is_zero() &&
        b_.totals.lines_value_total.value() < b_.totals.duplicates_total.value())
        set_result(messages::kInstalmentsAboveInvoice);
}

}  // namespace erp::sls::slsp0008
