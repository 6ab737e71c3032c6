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

}  // namespace erp::pgms
