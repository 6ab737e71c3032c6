// SLSP0008, the invoice lines screen: the events of a line taken from a
// sales order (the order, its line and its delivery), checked against the
// invoice's customer and terms, and the values the order gives the line.
#include "messages/0800.hpp"
#include "messages/1000.hpp"
#include "messages/1400.hpp"
#include "messages/1500.hpp"
#include "messages/1700.hpp"
#include "pgms/SLS/SLSP0008_screen.hpp"
#include "pgms/SLS/sales_order_calls.hpp"

namespace erp::sls::slsp0008 {

void SLSP0008::order_number() {
    if (!ok()) return;
    CurrentLine& c = l();
    LinesInvoiceHeader& h = b_.header;
    call_sales_order({
        .function = code("3"),
        .order = c.anfln_pedido,
        .customer_type = order_.customer_type,
        .customer_code = order_.customer_code,
        .text_5 = c.order_text5,
        .flag_6 = order_.flag,
        .carrier = order_.carrier,
        .redispatch_carrier = order_.redispatch,
        .payment_terms = order_.payment_terms,
        .code_10 = order_.code2,
        .delivery_terms = order_.delivery_terms,
        .transport_mode = order_.transport_mode,
        .sale_type = c.order_sale_type,
        .order_date = c.order_date,
        .date_15 = order_.date2,
        .discount = c.order_discount_percent,
        .afm = order_.afm,
        .number_18 = order_.number5,
        .text_19 = order_.text10a,
        .text_20 = order_.text10b,
        .flag_21 = order_.flag2,
        .representative = order_.representative,
        .text_23 = order_.text20,
        .result = b_.result,
        .tail = routine_tail(),
    });
    if (!ok()) return;
    if (order_.customer_type.view() != h.customer_type.view() ||
        order_.customer_code.value() != h.customer_code.value())
        return set_result(messages::kInvoiceCompanyDiffersFromOrder);
    if (text_integer(order_.representative.view()) != b_.totals.representative_code.value())
        return set_result(messages::kRepresentativeDiffersFromOrder);
    if (b_.new_line()) {
        if (b_.compares_carriers() && (order_.carrier.value() != h.carrier_code.value() ||
                                                  order_.redispatch.value() != h.redispatch_carrier_code.value()))
            return set_result(messages::kCarrierDiffersFromOrder);
        if (b_.compares_payment_terms() && order_.payment_terms.view() != h.payment_terms.view())
            return set_result(messages::kPaymentTermsDifferFromOrder);
        if (b_.compares_delivery_terms() && order_.delivery_terms.view() != h.freight_terms.view())
            return set_result(messages::kDeliveryTermsDifferFromOrder);
        if (b_.compares_transport_modes() && order_.transport_mode.view() != h.transport_mode.view())
            return set_result(messages::kTransportModeDiffersFromOrder);
        if (b_.checks_order())
            routine(kInvoiceCheck, code("9"), b_.invoice_type, b_.invoice_number, c.anfln_linha_nota,
                    h.customer_type, h.customer_code, c.order_sale_type);
        if (!ok()) return;
    }
    release_tables({"VNDAPECD"});
    Text<1> mode("M");
    Text<8> table("VNDAPECD");
    Text<80> lock_key(c.anfln_pedido.view());
    routine(kLock, code("1"), mode, area_->user_id, own_id_, table, lock_key);
    if (!ok() || !b_.new_line()) return;
    c.anfln_afm = order_.afm;
    c.anfln_destino = c.order_sale_type;
    b_.snapshot.destino = c.order_sale_type;
    sale_type();
    c.order_sale_type_text = c.atpve_abreviada;
}

// "LINHA-PEDIDO".
void SLSP0008::order_line() {
    if (!ok() || !b_.new_line()) return;
    CurrentLine& c = l();
    Num<5> n5;
    Text<50> t50;
    routine(kOrderLine, code("1"), c.anfln_pedido, c.anfln_linha_ped, c.anfln_produto, c.anfln_revisao, n5, t50,
            c.anfln_aplicacao);
    if (ok() && b_.copies_order_observations()) {
        b_.order_observation_count = Num<2>{};
        call(kOrderObservations, code("1"), c.anfln_pedido, c.anfln_linha_ped, b_.order_observation_count,
             order_observations_, area_->company, area_->unit, area_->database_type, env_, conn_);
    }
    item();
}

void SLSP0008::order_delivery() {
    if (!ok()) return;
    CurrentLine& c = l();
    OrderDelivery& d = c.delivery;
    Num<1> digit_5;
    call_order_delivery({
        .function = code("3"),
        .order = c.anfln_pedido,
        .order_line = c.anfln_linha_ped,
        .delivery = c.anfln_entre_ped,
        .digit_5 = digit_5,
        .delivery_date = d.delivery_date,
        .second_date = d.second_date,
        .delivery_address = d.delivery_address,
        .billing_address = d.billing_address,
        .sale_type = d.sale_type,
        .quantity = d.quantity,
        .quantity_2 = d.quantity2,
        .quantity_3 = d.quantity3,
        .quantity_4 = d.quantity4,
        .currency = d.currency,
        .unit_price = d.unit_price,
        .unit_discount = d.unit_discount,
        .commission = d.commission,
        .line_discount = d.line_discount_percent,
        .status = d.status,
        .text_21 = d.text9,
        .price_1 = d.price1,
        .price_2 = d.price2,
        .invoice_currency = b_.invoice_currency,
        .result = b_.result,
        .tail = routine_tail(),
    });
    if (!ok()) return;
    if (b_.new_line()) {
        if (d.quantity.value() <= d.quantity3.value() && d.quantity.value() <= d.quantity4.value())
            return set_result(messages::kOrderInstalmentWithoutBalance);
        switch (d.status.data()[0]) {
        case 'E': return set_result(messages::kDeliveryClosed);
        case 'C': return set_result(messages::kDeliveryCancelled);
        case 'S': return set_result(messages::kDeliverySuspended);
        case ' ': return set_result(messages::kOrderNotReleasedForBilling);
        default: break;
        }
        if (b_.checks_delivery_address() &&
            d.delivery_address.view() != b_.header.delivery_address_code.view())
            return set_result(messages::kDeliveryAddressDiffersFromOrder);
        if (!b_.checks_delivery_address() && b_.checks_billing_address() &&
            d.billing_address.view() != b_.header.billing_address_code.view())
            return set_result(messages::kBillingAddressDiffersFromOrder);
        if (b_.customer.refuses_early_delivery()) {
            Num<10> time;
            routine(kEarlyDate, code("1"), d.delivery_date, time);
            if (!ok()) return set_result(messages::kCustomerRefusesEarlyDelivery);
        }
    }
    order_delivery_values();
}

void SLSP0008::order_delivery_values() {
    CurrentLine& c = l();
    OrderDelivery& d = c.delivery;
    d.balance_by_quantity = Quantity{};
    d.balance_by_value = Quantity{};
    if (d.quantity.value() > d.quantity3.value())
        d.balance_by_quantity.set(d.quantity.value() - d.quantity3.value());
    if (d.quantity.value() > d.quantity4.value()) d.balance_by_value.set(d.quantity.value() - d.quantity4.value());
    order_values();
    if (b_.new_line()) {
        c.anfln_destino = d.sale_type;
        b_.snapshot.destino = d.sale_type;
        c.anfln_comissao = d.commission;
        c.anfln_data_cota = d.delivery_date;
        read_sale_type();
        const Quantity* q = !d.balance_by_quantity.value().is_zero() ? &d.balance_by_quantity
                            : !d.balance_by_value.value().is_zero() ? &d.balance_by_value
                                                                     : nullptr;
        if (q) {
            c.anfln_qtd_entr = *q;
            c.anfln_qtd_imp = *q;
            b_.snapshot.qtd_imp = *q;
        }
    } else if (b_.order_line()) {
        lookup_list_price(d.currency, d.price_list, d.delivery_date);
    }
}

// ORDER-GROSS-VALUE, ORDER-NET-VALUE, ORDER-DISCOUNTED-VALUE and the
// net unit price (rounded half up) from the order's price and discounts.
void SLSP0008::order_values() {
    OrderDelivery& d = l().delivery;
    order_gross_value_.set(d.unit_price.value() * d.quantity.value());
    order_net_value_.set((d.unit_price.value() - d.unit_discount.value()) * d.quantity.value());
    order_discounted_value_.set(order_net_value_.value() -
                                pct(order_net_value_.value(), b_.line.order_discount_percent.value()));
    if (!d.quantity.value().is_zero())
        d.net_unit_price.set(divide(divide(order_discounted_value_.value(), d.quantity.value(), 3), Decimal(1), 2,
                                    Rounding::half_away_from_zero));
}

}  // namespace erp::sls::slsp0008
