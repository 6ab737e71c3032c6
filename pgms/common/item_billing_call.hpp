// The arguments of the item billing data routine CHK00073, by name. A
// caller fills the record with designated initializers, in the routine's
// order: an argument left out, or put in another's place, does not compile,
// and each member takes only the field it holds (field_arg.hpp).
#pragma once

#include <array>
#include <vector>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct ItemBillingCall {
    using Rate = Num<2, 2>;

    FieldArg<Text<1>> function;                     //  1 "1" sales data, "2" accounts, "3" registered
    FieldArg<Text<16>> item;                        //  2
    FieldArg<Text<4>> species;                      //  3 out
    FieldArg<Num<4>> packaging;                     //  4 out
    FieldArg<Text<1>> group;                        //  5 out
    FieldArg<Rate> discount_rate;                   //  6 out
    FieldArg<Rate> commission_rate;                 //  7 out
    FieldArg<Rate> icms_rate;                       //  8 out
    FieldArg<Rate> icms_rate_2;                     //  9 out
    FieldArg<Rate> icms_rate_3;                     // 10 out
    FieldArg<Text<1>> flag_11;                      // 11 out
    FieldArg<Num<8>> changed_on;                    // 12 date of the last change, out
    std::array<FieldArg<Text<11>>, 10> accounts;    // 13-22 the sales accounts, out
    FieldArg<Text<1>> origin;                       // 23 the goods' origin code
    FieldArg<Text<2>> sale_type;                    // 24 out
    FieldArg<Text<1>> kind;                         // 25 out
    FieldArg<Text<3>> topic;                        // 26 out
    std::array<FieldArg<Num<8, 3>>, 3> quantities;  // 27-29 out
    FieldArg<Num<5>> result;                        // 30 RESULT-CODE
    SessionTail tail;                               // 31-35
};

// CHK00073 with the record's arguments in its order; the call's return code.
int call_item_billing(const ItemBillingCall& c);

// The answers of CHK00073 that a caller does not keep in fields of its own,
// by name: a caller binds its own fields for what it reads (the record the
// call hands back is changed member by member) and these for the rest.
struct ItemBillingAnswers {
    Text<4> species;
    Num<4> packaging;
    Text<1> group;
    ItemBillingCall::Rate discount_rate, commission_rate, icms_rate, icms_rate_2, icms_rate_3;
    Text<1> flag_11;
    Num<8> changed_on;
    Text<11> accounts[10];
    Text<1> origin;
    Text<2> sale_type;
    Text<1> kind;
    Text<3> topic;
    Num<8, 3> quantities[3];

    // The call with every answer into this record.
    ItemBillingCall call(Text<1>& function, Text<16>& item, Num<5>& result, const SessionTail& tail) {
        return {.function = function, .item = item, .species = species, .packaging = packaging, .group = group,
                .discount_rate = discount_rate, .commission_rate = commission_rate, .icms_rate = icms_rate,
                .icms_rate_2 = icms_rate_2, .icms_rate_3 = icms_rate_3, .flag_11 = flag_11,
                .changed_on = changed_on,
                .accounts = {accounts[0], accounts[1], accounts[2], accounts[3], accounts[4], accounts[5],
                             accounts[6], accounts[7], accounts[8], accounts[9]},
                .origin = origin, .sale_type = sale_type, .kind = kind, .topic = topic,
                .quantities = {quantities[0], quantities[1], quantities[2]}, .result = result, .tail = tail};
    }
};

}  // namespace erp::pgms
