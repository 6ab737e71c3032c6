// The arguments of the item stock data routine CHK00016, by name: its long
// form (31 arguments: functions "2" and "3"), the receiving-note screens'
// short one (9, function "2") and the invoice lines screen's (10, function
// "4"); the routine tells the lists apart by their length. A caller fills a
// record with designated initializers, in the routine's order: an argument
// left out, or put in another's place, does not compile, and each member
// takes only the field it holds (field_arg.hpp). The outputs without a name
// of their own are named by their place in the list.
#pragma once

#include <array>
#include <vector>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct ItemStockCall {
    using Rate = Num<2, 2>;
    using Quantity = Num<8, 3>;

    FieldArg<Text<1>> function;                   //  1 "2" purchase data, "3" the planner
    FieldArg<Text<16>> item;                      //  2
    FieldArg<Text<1>> flag_3;                     //  3 out
    FieldArg<Text<1>> flag_4;                     //  4 out
    FieldArg<Rate> rate_5;                        //  5 out
    FieldArg<Num<8>> number_6;                    //  6 out
    FieldArg<Text<1>> default_location_flag;      //  7 "S": the default location applies, out
    FieldArg<Text<10>> default_location;          //  8 out
    FieldArg<Quantity> quantity_9;                //  9 out
    FieldArg<Num<4>> number_10;                   // 10 out
    FieldArg<Text<1>> flag_11;                    // 11 out
    std::array<FieldArg<Num<4>>, 3> numbers_12;   // 12-14 out
    FieldArg<Text<1>> flag_15;                    // 15 out
    std::array<FieldArg<Quantity>, 6> quantities;  // 16-21 out
    FieldArg<Rate> rate_22;                       // 22 out
    FieldArg<Rate> receipt_tolerance;             // 23 percent a receipt may exceed the open quantity, out
    FieldArg<Text<2>> planner;                    // 24 the user's code in ("2"); the planner out ("3")
    FieldArg<Text<1>> flag_25;                    // 25 out
    FieldArg<Num<5>> result;                      // 26 RESULT-CODE
    SessionTail tail;                             // 27-31
};

// CHK00016 with the record's arguments in its order; the call's return code.
int call_item_stock(const ItemStockCall& c);

// CHK00016 "2" in the receiving-note screens' list (9 arguments): the
// over-delivery the item allows.
struct OverDeliveryCall {
    FieldArg<Text<1>> function;                  //  1 "2"
    FieldArg<Text<16>> item;                     //  2
    FieldArg<ItemStockCall::Rate> over_delivery;  //  3 the allowed over-delivery in percent, out
    FieldArg<Num<5>> result;                     //  4 RESULT-CODE
    SessionTail tail;                            //  5-9
};

// CHK00016 with the receiving-note screens' list; the call's return code.
int call_over_delivery(const OverDeliveryCall& c);

// CHK00016 "4" in the invoice lines screen's list (10 arguments): the
// item's sales data.
struct ItemSalesCall {
    FieldArg<Text<1>> function;                       //  1 "4"
    FieldArg<Text<16>> item;                          //  2
    FieldArg<ItemStockCall::Quantity> sales_multiple;  //  3 out
    FieldArg<ItemStockCall::Quantity> quantity_4;      //  4 out
    FieldArg<Num<5>> result;                          //  5 RESULT-CODE
    SessionTail tail;                                 //  6-10
};

// CHK00016 with the invoice lines screen's list; the call's return code.
int call_item_sales(const ItemSalesCall& c);

// The answers of CHK00016 that a caller does not keep in fields of its own,
// by name: a caller binds its own fields for what it reads (the record the
// call hands back is changed member by member) and these for the rest.
struct ItemStockAnswers {
    Text<1> flag_3, flag_4;
    ItemStockCall::Rate rate_5;
    Num<8> number_6;
    Text<1> default_location_flag;
    Text<10> default_location;
    ItemStockCall::Quantity quantity_9;
    Num<4> number_10;
    Text<1> flag_11;
    Num<4> numbers_12[3];
    Text<1> flag_15;
    ItemStockCall::Quantity quantities[6];
    ItemStockCall::Rate rate_22, receipt_tolerance;
    Text<2> planner;
    Text<1> flag_25;

    // The call with every answer into this record.
    ItemStockCall call(Text<1>& function, Text<16>& item, Num<5>& result, const SessionTail& tail) {
        return {.function = function, .item = item, .flag_3 = flag_3, .flag_4 = flag_4, .rate_5 = rate_5,
                .number_6 = number_6, .default_location_flag = default_location_flag,
                .default_location = default_location, .quantity_9 = quantity_9, .number_10 = number_10,
                .flag_11 = flag_11, .numbers_12 = {numbers_12[0], numbers_12[1], numbers_12[2]},
                .flag_15 = flag_15,
                .quantities = {quantities[0], quantities[1], quantities[2], quantities[3], quantities[4],
                               quantities[5]},
                .rate_22 = rate_22, .receipt_tolerance = receipt_tolerance, .planner = planner,
                .flag_25 = flag_25, .result = result, .tail = tail};
    }
};

}  // namespace erp::pgms
