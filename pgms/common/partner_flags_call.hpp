// The arguments of the partner data routine CHK00053 in its list of 30, by
// name. A caller fills the record with designated initializers, in the
// routine's order: an argument left out, or put in another's place, does
// not compile, and each member takes only the field it holds (field_arg.hpp).
// Function "3" answers a customer's flags for the invoice screens, function
// "5" any partner's fiscal register: its SUFRAMA registration and whether it
// pays ICMS ("N" in `taxpayer`: no state registration to state).
//
// Most callers keep every answer in one `PartnerFlags` (read_partner_flags).
#pragma once

#include <array>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

// Every answer of the routine, in its order.
struct PartnerFlags {
    std::array<Text<1>, 5> customer_flags;  //  4-8 function "3": the customer's delivery flags
    Text<10> work_9;                        //  9
    Text<10> work_10;                       // 10
    std::array<Text<1>, 7> work_flags;      // 11-17
    Text<20> delivery_hours;                // 18
    Num<3> work_19;                         // 19
    Text<110> work_20;                      // 20
    Num<8> work_21;                         // 21 a date
    Text<15> suframa_registration;          // 22
    Text<7> work_23;                        // 23
    Text<1> taxpayer;                       // 24 "5": "N" no ICMS taxpayer; "3": the substitution flag
    Text<1> work_25;                        // 25
    Text<1> work_26;                        // 26
};

struct PartnerFlagsCall {
    FieldArg<Text<1>> function;                       //  1 "3" or "5"
    FieldArg<Text<1>> type;                           //  2 partner type
    FieldArg<Num<5>> code;                            //  3 partner code
    std::array<FieldArg<Text<1>>, 5> customer_flags;  //  4-8 out
    FieldArg<Text<10>> work_9;                        //  9
    FieldArg<Text<10>> work_10;                       // 10
    std::array<FieldArg<Text<1>>, 7> work_flags;      // 11-17
    FieldArg<Text<20>> delivery_hours;                // 18 out
    FieldArg<Num<3>> work_19;                         // 19
    FieldArg<Text<110>> work_20;                      // 20
    FieldArg<Num<8>> work_21;                         // 21
    FieldArg<Text<15>> suframa_registration;          // 22 out
    FieldArg<Text<7>> work_23;                        // 23
    FieldArg<Text<1>> taxpayer;                       // 24 in and out
    FieldArg<Text<1>> work_25;                        // 25
    FieldArg<Text<1>> work_26;                        // 26
    FieldArg<Num<5>> result;                          // 27 RESULT-CODE
    DatabaseTail tail;                                // 28-30
};

// CHK00053 with the record's arguments in its order; the call's return code.
int call_partner_flags(const PartnerFlagsCall& c);

// CHK00053 `function` for the partner of `type` and `code`, every answer
// into `out` (which holds what the routine leaves as it found it).
int read_partner_flags(FieldArg<Text<1>> function, FieldArg<Text<1>> type, FieldArg<Num<5>> code,
                       PartnerFlags& out, FieldArg<Num<5>> result, const DatabaseTail& tail);

}  // namespace erp::pgms
