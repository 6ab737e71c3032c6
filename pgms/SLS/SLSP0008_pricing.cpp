// SLSP0008, the invoice lines screen: the price of a line, from a price
// list or the sales order, converted between currencies with the discounts
// folded in or held apart, and the events of the line's value fields.
//
// Arithmetic is decimal with every digit kept until a result is stored,
// then cut to the field.
#include "messages/0300.hpp"
#include "messages/1800.hpp"
#include "pgms/SLS/SLSP0008_screen.hpp"

namespace erp::sls::slsp0008 {

void SLSP0008::read_today() {
    call(kDateTime, date_time_, area_->company, area_->unit, area_->database_type, env_, conn_);
    today_.set(text_integer(ymd_to_dmy(date_time_.date.view())));
}

Num<8> SLSP0008::year_first(const Num<8>& ddmmyyyy) {
    Num<8> out;
    out.set(text_integer(dmy_to_ymd(ddmmyyyy.view())));
    return out;
}

void SLSP0008::lookup_list_price(const Text<5>& currency, const Text<5>& price_list, const Num<8>& date) {
    if (!ok()) return;
    to_currency_ = currency;
    Text<5> list = price_list;
    Num<8> d1 = date, d2 = date;
    Text<5> returned_currency;
    Amount price;
    routine(kPriceList, code("1"), l().anfln_produto, list, d1, d2, returned_currency, price);
    if (!ok()) {
        set_result(0);
        list_price_ = Amount{};
        return;
    }
    if (returned_currency.view() == to_currency_.view()) {
        list_price_ = price;
        return;
    }
    from_currency_ = returned_currency;
    rate_date_ = year_first(date);
    conversion_amount_.set(price.value());
    convert_amount();
    list_price_.set(conversion_amount_.value().truncated(2));
}

void SLSP0008::convert_amount() {
    Num<5, 4> rate;
    call(kExchangeRate, from_currency_, rate_date_, rate, area_->database_type, env_, conn_);
    exchange_rate_ = rate.value().is_zero() ? Num<5, 4>(Decimal(1)) : rate;
    conversion_amount_.set(conversion_amount_.value() * exchange_rate_.value());
    call(kExchangeRate, to_currency_, rate_date_, rate, area_->database_type, env_, conn_);
    exchange_rate_ = rate.value().is_zero() ? Num<5, 4>(Decimal(1)) : rate;
    divide_into(conversion_amount_, conversion_amount_.value(), exchange_rate_.value());
}

void SLSP0008::convert_unit_price() {
    OrderDelivery& d = l().delivery;
    if (d.currency.view() == b_.invoice_currency.view()) return;
    from_currency_ = d.currency;
    to_currency_ = b_.invoice_currency;
    rate_date_ = year_first(l().anfln_data_cota);
    conversion_amount_.set(l().anfln_valor_unit.value());
    convert_amount();
    l().anfln_valor_unit.set(conversion_amount_.value());
}

// The unit price from the order: net of its discounts or as the order
// gives it, then in the invoice's currency.
void SLSP0008::order_unit_price() {
    OrderDelivery& d = l().delivery;
    if (b_.net_prices())
        divide_into(l().anfln_valor_unit, order_discounted_value_.value(), d.quantity.value());
    else
        l().anfln_valor_unit.set(d.unit_price.value());
    convert_unit_price();
}

void SLSP0008::price_line() {
    if (!ok()) return;
    CurrentLine& c = l();
    OrderDelivery& d = c.delivery;
    // A line typed without an order is priced from what was typed: a unit
    // price on the line stays as it is, and only a line without one takes
    // the customer's list price (an item the list does not price keeps
    // zero, which the unit-price check refuses). A line of origin "P" whose
    // order delivery was never given has no order price to take, so it is
    // priced as a typed one.
    const bool without_delivery = d.delivery_date.value().is_zero() && d.quantity.value().is_zero();
    if (b_.typed_line() || without_delivery) {
        if (!c.anfln_valor_unit.value().is_zero()) return;
        lookup_list_price(b_.invoice_currency, b_.customer.price_list, c.anfln_data_cota);
        c.anfln_valor_unit.set(list_price_.value());
        return;
    }
    if (b_.keeps_order_prices()) {
        lookup_list_price(d.currency, d.price_list, d.delivery_date);
        return order_unit_price();
    }
    lookup_list_price(d.currency, d.price_list, today_);
    if (!list_price_.value().is_zero()) {
        c.anfln_data_cota = today_;
        d.unit_price = list_price_;
        order_gross_value_.set(d.unit_price.value() * d.quantity.value());
        d.unit_discount.set(pct(d.unit_price.value(), d.line_discount_percent.value()));
        order_values();
    }
    order_unit_price();
}

// Discounts kept apart as a discount value, with p1 on the unit price
// and p2 on what is left.
void SLSP0008::discounts_apart(const Decimal& p1, const Decimal& p2) {
    CurrentLine& c = l();
    unit_discount_amount_.set(pct(c.anfln_valor_unit.value(), p1));
    const Decimal qty = c.anfln_qtd_imp.value();
    c.anfln_valor_dsc.set(pct((c.anfln_valor_unit.value() - unit_discount_amount_.value()) * qty, p2));
    c.anfln_valor_dsc.set(c.anfln_valor_dsc.value() + unit_discount_amount_.value() * qty);
    if (!p1.is_zero() && !p2.is_zero())
        divide_into(c.line_discount_percent, c.anfln_valor_dsc.value() * Decimal(100),
                    c.anfln_valor_unit.value() * qty);
    else
        c.line_discount_percent.set(p1.is_zero() ? p2 : p1);
}

void SLSP0008::apply_discounts() {
    if (!ok()) return;
    CurrentLine& c = l();
    const bool typed = b_.typed_line();
    const bool net = b_.net_prices();
    const Decimal item_p = c.item_discount_percent.value();
    const Decimal customer_p = b_.customer.discount_percent.value();
    if (typed && net && (!item_p.is_zero() || !customer_p.is_zero())) {
        c.anfln_valor_unit.set(c.anfln_valor_unit.value() - pct(c.anfln_valor_unit.value(), item_p));
        net_amount_.set(c.anfln_valor_unit.value() * c.anfln_qtd_imp.value());
        net_amount_.set(net_amount_.value() - pct(net_amount_.value(), customer_p));
        divide_into(c.anfln_valor_unit, net_amount_.value(), c.anfln_qtd_imp.value());
    } else if (typed && !net && (!item_p.is_zero() || !customer_p.is_zero())) {
        discounts_apart(item_p, customer_p);
    } else if (b_.order_line() && !net &&
               (!c.delivery.line_discount_percent.value().is_zero() ||
                !c.order_discount_percent.value().is_zero())) {
        discounts_apart(c.delivery.line_discount_percent.value(), c.order_discount_percent.value());
    }
}

void SLSP0008::recalc_product_value() {
    b_.recompute_flag.set("S");
    l().anfln_valor_entr.set(l().anfln_valor_unit.value() * l().anfln_qtd_imp.value());
    recompute_taxes();
}

void SLSP0008::discount_from_percent() {
    CurrentLine& c = l();
    if (!c.line_discount_percent.value().is_zero())
        c.anfln_valor_dsc.set(pct(c.anfln_valor_unit.value() * c.anfln_qtd_imp.value(),
                                  c.line_discount_percent.value()));
}

// "QTD-LINHA-IMP".
void SLSP0008::invoiced_quantity() {
    if (!ok()) return;
    b_.recompute_flag.set("N");
    CurrentLine& c = l();
    if (c.anfln_qtd_imp.value() == b_.snapshot.qtd_imp.value()) return;
    discount_from_percent();
    recalc_product_value();
    b_.snapshot.valor_dsc = c.anfln_valor_dsc;
    b_.snapshot.qtd_imp = c.anfln_qtd_imp;
}

// "VLR-UNIT-ITEM-NF".
void SLSP0008::unit_value() {
    if (!ok()) return;
    b_.recompute_flag.set("N");
    CurrentLine& c = l();
    if (c.anfln_valor_unit.value().is_zero()) return set_result(messages::kUnitValueZero);
    if (c.anfln_valor_unit.value() == b_.snapshot.valor_unit.value()) return;
    discount_from_percent();
    recalc_product_value();
    b_.snapshot.valor_dsc = c.anfln_valor_dsc;
    b_.snapshot.valor_unit = c.anfln_valor_unit;
}

// "VLR-DESCNT-LN-NF".
void SLSP0008::discount_value() {
    if (!ok()) return;
    b_.recompute_flag.set("N");
    CurrentLine& c = l();
    if (c.anfln_valor_dsc.value() > c.anfln_valor_entr.value()) return set_result(messages::kDiscountAboveProduct);
    if (c.anfln_valor_dsc.value() == b_.snapshot.valor_dsc.value()) return;
    divide_into(c.line_discount_percent, c.anfln_valor_dsc.value() * Decimal(100), c.anfln_valor_entr.value());
    recalc_product_value();
    b_.snapshot.valor_dsc = c.anfln_valor_dsc;
    b_.snapshot.discount_percent = c.line_discount_percent;
}

// "PERC-DESC-LN-NFF".
void SLSP0008::discount_percent() {
    if (!ok()) return;
    CurrentLine& c = l();
    if (c.line_discount_percent.value().is_zero()) {
        c.anfln_valor_dsc = Amount{};
        return;
    }
    if (c.line_discount_percent.value() == b_.snapshot.discount_percent.value()) return;
    c.anfln_valor_dsc.set(pct(c.anfln_valor_entr.value(), c.line_discount_percent.value()));
    b_.snapshot.valor_dsc = c.anfln_valor_dsc;
    b_.snapshot.discount_percent = c.line_discount_percent;
    recompute_taxes();
}

// "DATA-COTACAO-NFF".
void SLSP0008::quotation_date() {
    if (!ok()) return;
    b_.recompute_flag.set("N");
    CurrentLine& c = l();
    call(kDateCheck, c.anfln_data_cota, b_.result);
    if (!ok()) return;
    if (!b_.new_line() || !b_.typed_line() || !b_.snapshot.valor_unit.value().is_zero() ||
        !c.sm_number.value().is_zero())
        return;
    price_line();
    apply_discounts();
    b_.snapshot.valor_unit = c.anfln_valor_unit;
    b_.snapshot.discount_percent = c.line_discount_percent;
    b_.snapshot.valor_dsc = c.anfln_valor_dsc;
    recalc_product_value();
}

}  // namespace erp::sls::slsp0008
