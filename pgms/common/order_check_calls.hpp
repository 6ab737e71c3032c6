// The arguments of the purchase-order routines by name: the order check
// CHK00149, the order-line check CHK00115 and the instalment check CHK00078.
// A caller fills a record with designated initializers, in the routine's
// order: an argument left out, or put in another's place, does not compile,
// and each member takes only the field it holds (field_arg.hpp). The
// outputs without a name of their own are named by their place in the list.
#pragma once

#include <array>
#include <vector>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct OrderCheckCall {
    FieldArg<Text<1>> function;          //  1
    FieldArg<Text<1>> order_type;        //  2
    FieldArg<Num<10>> order_number;      //  3
    FieldArg<Num<2>> revision;           //  4 the order's revision, handed to CHK00078
    FieldArg<Text<1>> supplier_type;     //  5
    FieldArg<Num<5>> supplier;           //  6
    FieldArg<Text<2>> buyer;             //  7
    FieldArg<Text<2>> expediter;         //  8
    FieldArg<Text<2>> code_9;            //  9 out
    FieldArg<Text<2>> code_10;           // 10 out
    FieldArg<Text<2>> code_11;           // 11 out
    FieldArg<Text<3>> code_12;           // 12 out
    FieldArg<Text<1>> flag_13;           // 13 out
    FieldArg<Num<5>> number_14;          // 14 out
    FieldArg<Text<2>> payment_term;      // 15 out, handed to CHK00050
    FieldArg<Num<8>> date_16;            // 16 out
    FieldArg<Num<2>> number_17;          // 17 out
    FieldArg<Num<2>> line;               // 18
    FieldArg<Num<15>> supplier_cnpj;     // 19 out
    FieldArg<Num<11>> supplier_cpf;      // 20 out
    FieldArg<Text<1>> supplier_kind;     // 21 out
    FieldArg<Text<20>> supplier_name;    // 22 the supplier's short name, out
    FieldArg<Text<20>> buyer_name;       // 23 out, handed to CHK00078
    FieldArg<Text<1>> read_option;       // 24
    FieldArg<Text<15>> person_code;      // 25 out, handed to CHK00115
    FieldArg<Num<5>> result;             // 26 RESULT-CODE
    SessionTail tail;                    // 27-31
};

struct OrderLineCall {
    FieldArg<Text<1>> function;          //  1
    FieldArg<Text<1>> order_type;        //  2
    FieldArg<Num<10>> order_number;      //  3
    FieldArg<Num<2>> line;               //  4
    FieldArg<Text<16>> item;             //  5
    FieldArg<Num<10>> number_6;          //  6
    FieldArg<Text<2>> revision;          //  7 the item's revision
    FieldArg<Text<15>> person_code;      //  8 from CHK00149
    FieldArg<Text<4>> unit;              //  9 the purchase unit
    FieldArg<Num<8, 7>> factor;          // 10 the conversion factor
    FieldArg<Text<5>> currency;          // 11
    FieldArg<Num<10, 2>> unit_price;     // 12
    FieldArg<SNum<10, 2>> added_value_1;  // 13
    FieldArg<SNum<10, 2>> added_value_2;  // 14
    FieldArg<Num<2, 2>> rate;            // 15
    FieldArg<Num<8>> date;               // 16
    FieldArg<Text<2>> code_17;           // 17
    FieldArg<Num<2>> number_18;          // 18
    FieldArg<Num<2>> instalment;         // 19
    FieldArg<Text<1>> person_status;     // 20
    FieldArg<Text<55>> description;      // 21 the item's description
    FieldArg<Text<15>> user_id;          // 22
    FieldArg<Text<8>> program;           // 23 the calling program's id
    FieldArg<Num<5>> result;             // 24 RESULT-CODE
    SessionTail tail;                    // 25-29
};

struct InstalmentCall {
    using Quantity = Num<8, 3>;

    FieldArg<Text<1>> function;          //  1
    FieldArg<Text<1>> order_type;        //  2
    FieldArg<Num<10>> order_number;      //  3
    FieldArg<Num<2>> revision;           //  4 from CHK00149
    FieldArg<Text<2>> buyer;             //  5
    FieldArg<Text<20>> buyer_name;       //  6 from CHK00149
    FieldArg<Num<2>> line;               //  7
    FieldArg<Text<4>> item_unit;         //  8
    FieldArg<Text<4>> order_unit;        //  9 from CHK00115
    FieldArg<Num<8, 7>> factor;          // 10 from CHK00115
    FieldArg<Num<2>> instalment;         // 11
    std::array<FieldArg<Num<8>>, 3> dates;  // 12-14 out
    FieldArg<Quantity> ordered;          // 15 out
    FieldArg<Quantity> received;         // 16 out
    FieldArg<Quantity> third;            // 17 out
    FieldArg<Quantity> open;             // 18 out
    FieldArg<Num<5>> result;             // 19 RESULT-CODE
    SessionTail tail;                    // 20-24
};

// CHK00149 with the record's arguments in its order; the call's return code.
int call_order_check(const OrderCheckCall& c);

// CHK00115 with the record's arguments in its order; the call's return code.
int call_order_line(const OrderLineCall& c);

// CHK00078 with the record's arguments in its order; the call's return code.
int call_instalment(const InstalmentCall& c);

}  // namespace erp::pgms
