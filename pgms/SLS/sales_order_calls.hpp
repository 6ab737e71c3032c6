// The arguments of the sales-order routines the invoice lines screen
// calls, by name: the sales order's header CHK00256 and an order line's
// delivery CHK00061. A caller fills the record with designated
// initializers, in the routine's order: an argument left out, or put in
// another's place, does not compile, and each member takes only the field
// it holds (pgms/common/field_arg.hpp). The outputs without a name of their
// own are named by their place in the list.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

using pgms::FieldArg;

// CHK00256 "3": the sales order's customer and terms.
struct SalesOrderCall {
    FieldArg<Text<1>> function;            //  1 "3"
    FieldArg<Num<10>> order;               //  2
    FieldArg<Text<1>> customer_type;       //  3 out
    FieldArg<Num<5>> customer_code;        //  4 out
    FieldArg<Text<5>> text_5;              //  5 out
    FieldArg<Text<1>> flag_6;              //  6 out
    FieldArg<Num<5>> carrier;              //  7 out
    FieldArg<Num<5>> redispatch_carrier;   //  8 out
    FieldArg<Text<2>> payment_terms;       //  9 out
    FieldArg<Text<2>> code_10;             // 10 out
    FieldArg<Text<2>> delivery_terms;      // 11 out
    FieldArg<Text<2>> transport_mode;      // 12 out
    FieldArg<Text<2>> sale_type;           // 13 out
    FieldArg<Num<8>> order_date;           // 14 out
    FieldArg<Num<8>> date_15;              // 15 out
    FieldArg<Num<2, 2>> discount;          // 16 the order's discount percent, out
    FieldArg<Text<15>> afm;                // 17 out
    FieldArg<Num<5>> number_18;            // 18 out
    FieldArg<Text<10>> text_19;            // 19 out
    FieldArg<Text<10>> text_20;            // 20 out
    FieldArg<Text<1>> flag_21;             // 21 out
    FieldArg<Text<5>> representative;      // 22 out
    FieldArg<Text<20>> text_23;            // 23 out
    FieldArg<Num<5>> result;               // 24 RESULT-CODE
    pgms::SessionTail tail;                // 25-29
};

// CHK00256 with the record's arguments in its order; the call's return code.
int call_sales_order(const SalesOrderCall& c);

// CHK00061 "3": the delivery of an order line.
struct OrderDeliveryCall {
    using Quantity = Num<8, 3>;
    using Amount = Num<10, 2>;
    using Rate = Num<2, 2>;

    FieldArg<Text<1>> function;             //  1 "3"
    FieldArg<Num<10>> order;                //  2
    FieldArg<Text<2>> order_line;           //  3
    FieldArg<Text<3>> delivery;             //  4
    FieldArg<Num<1>> digit_5;               //  5
    FieldArg<Num<8>> delivery_date;         //  6 out
    FieldArg<Num<8>> second_date;           //  7 out
    FieldArg<Text<2>> delivery_address;     //  8 out
    FieldArg<Text<2>> billing_address;      //  9 out
    FieldArg<Text<2>> sale_type;            // 10 the order line's, out
    FieldArg<Quantity> quantity;            // 11 out
    FieldArg<Quantity> quantity_2;          // 12 out
    FieldArg<Quantity> quantity_3;          // 13 out
    FieldArg<Quantity> quantity_4;          // 14 out
    FieldArg<Text<5>> currency;             // 15 the order's, out
    FieldArg<Amount> unit_price;            // 16 out
    FieldArg<Amount> unit_discount;         // 17 out
    FieldArg<Rate> commission;              // 18 out
    FieldArg<Rate> line_discount;           // 19 percent, out
    FieldArg<Text<1>> status;               // 20 out
    FieldArg<Text<9>> text_21;              // 21 out
    FieldArg<Amount> price_1;               // 22 out
    FieldArg<Amount> price_2;               // 23 out
    FieldArg<Text<5>> invoice_currency;     // 24
    FieldArg<Num<5>> result;                // 25 RESULT-CODE
    pgms::SessionTail tail;                 // 26-30
};

// CHK00061 with the record's arguments in its order; the call's return code.
int call_order_delivery(const OrderDeliveryCall& c);

}  // namespace erp::sls
