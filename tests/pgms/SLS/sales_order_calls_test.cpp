// The records of the sales-order routines the invoice lines screen calls:
// each member takes only a field of its width and kind, and the routine
// receives the members in its order, then the session tail.
#include <gtest/gtest.h>

#include "pgms/SLS/sales_order_calls.hpp"
#include "routines/CHK/CHK00061.hpp"
#include "routines/CHK/CHK00256.hpp"
#include "tests/support/call_record_check.hpp"

namespace erp::sls::sales_order_calls_test {
namespace {

using erp::testing::expect_in_order;
using erp::testing::received;
using erp::testing::takes;
using erp::testing::takes_only;

TEST(CallRecords, TheSalesOrderRoutinesTakeOnlyTheirFieldsInTheirOrder) {
    static_assert(takes_only<decltype(SalesOrderCall::carrier), Num<5>, Text<5>>);
    static_assert(!takes<decltype(SalesOrderCall::representative), Num<5>>);
    static_assert(!takes<decltype(SalesOrderCall::discount), Num<4>>);
    static_assert(!takes<decltype(OrderDeliveryCall::order_line), Num<2>>);
    static_assert(!takes<decltype(OrderDeliveryCall::quantity), Num<10, 1>>);
    static_assert(!takes<decltype(OrderDeliveryCall::unit_price), Num<12>>);
    static_assert(!takes<decltype(OrderDeliveryCall::currency), Num<5>>);

    erp::testing::TailFields t;
    const pgms::SessionTail tail = t.views();
    {
        struct {
            Text<1> function;
            Num<10> order;
            Text<1> customer_type;
            Num<5> customer_code;
            Text<5> text_5;
            Text<1> flag_6;
            Num<5> carrier, redispatch;
            Text<2> payment, code_10, delivery, transport, sale_type;
            Num<8> order_date, date_15;
            Num<2, 2> discount;
            Text<15> afm;
            Num<5> number_18;
            Text<10> text_19, text_20;
            Text<1> flag_21;
            Text<5> representative;
            Text<20> text_23;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00256, [&] {
            call_sales_order({.function = f.function, .order = f.order, .customer_type = f.customer_type,
                              .customer_code = f.customer_code, .text_5 = f.text_5, .flag_6 = f.flag_6,
                              .carrier = f.carrier, .redispatch_carrier = f.redispatch,
                              .payment_terms = f.payment, .code_10 = f.code_10, .delivery_terms = f.delivery,
                              .transport_mode = f.transport, .sale_type = f.sale_type,
                              .order_date = f.order_date, .date_15 = f.date_15, .discount = f.discount,
                              .afm = f.afm, .number_18 = f.number_18, .text_19 = f.text_19,
                              .text_20 = f.text_20, .flag_21 = f.flag_21, .representative = f.representative,
                              .text_23 = f.text_23, .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 24, tail);
    }
    {
        struct {
            Text<1> function;
            Num<10> order;
            Text<2> line;
            Text<3> delivery;
            Num<1> digit_5;
            Num<8> delivery_date, second_date;
            Text<2> delivery_address, billing_address, sale_type;
            Num<8, 3> quantities[4];
            Text<5> currency;
            Num<10, 2> unit_price, unit_discount;
            Num<2, 2> commission, line_discount;
            Text<1> status;
            Text<9> text_21;
            Num<10, 2> price_1, price_2;
            Text<5> invoice_currency;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00061, [&] {
            call_order_delivery({.function = f.function, .order = f.order, .order_line = f.line,
                                 .delivery = f.delivery, .digit_5 = f.digit_5, .delivery_date = f.delivery_date,
                                 .second_date = f.second_date, .delivery_address = f.delivery_address,
                                 .billing_address = f.billing_address, .sale_type = f.sale_type,
                                 .quantity = f.quantities[0], .quantity_2 = f.quantities[1],
                                 .quantity_3 = f.quantities[2], .quantity_4 = f.quantities[3],
                                 .currency = f.currency, .unit_price = f.unit_price,
                                 .unit_discount = f.unit_discount, .commission = f.commission,
                                 .line_discount = f.line_discount, .status = f.status, .text_21 = f.text_21,
                                 .price_1 = f.price_1, .price_2 = f.price_2,
                                 .invoice_currency = f.invoice_currency, .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 25, tail);
    }
}

}  // namespace
}  // namespace erp::sls
