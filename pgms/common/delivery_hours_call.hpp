// The arguments of the partner data routine CHK00053 in its list of 34, by
// name: function "5" answers a customer's delivery hours. (Its list of 30,
// the partner flags, is partner_flags_call.hpp.) A caller fills the record
// with designated initializers, in the routine's order: an argument left
// out, or put in another's place, does not compile, and each member takes
// only the field it holds (field_arg.hpp). The work fields around the
// hours have no name of their own: they are named by their place.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct DeliveryHoursCall {
    FieldArg<Text<1>> function;             //  1 "5"
    FieldArg<Text<1>> customer_type;        //  2
    FieldArg<Num<5>> customer_code;         //  3
    FieldArg<Text<1>> work_4[14];           //  4-17
    FieldArg<Text<20>> delivery_hours;      // 18 out
    FieldArg<Text<1>> work_19[12];          // 19-30
    FieldArg<Num<5>> result;                // 31 RESULT-CODE
    DatabaseTail tail;                      // 32-34
};

// CHK00053 with the record's arguments in its order; the call's return code.
int call_delivery_hours(const DeliveryHoursCall& c);

// The routine's work fields and its answer, by name.
struct DeliveryHoursAnswers {
    Text<1> work_4[14];
    Text<20> delivery_hours;
    Text<1> work_19[12];

    // The call with every answer into this record.
    DeliveryHoursCall call(Text<1>& function, FieldArg<Text<1>> customer_type, FieldArg<Num<5>> customer_code,
                           FieldArg<Num<5>> result, const DatabaseTail& tail) {
        Text<1>* a = work_4;
        Text<1>* b = work_19;
        return {.function = function, .customer_type = customer_type, .customer_code = customer_code,
                .work_4 = {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13]},
                .delivery_hours = delivery_hours,
                .work_19 = {b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11]},
                .result = result, .tail = tail};
    }
};

}  // namespace erp::pgms
