// The arguments of the payment condition routine CHK00242, by name. A
// caller fills the record with designated initializers, in the routine's
// order: an argument left out, or put in another's place, does not compile,
// and each member takes only the field it holds (field_arg.hpp). Function
// "1" answers the condition's short description, function "2" its
// financial percentage.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct PaymentConditionCall {
    using Rate = Num<2, 2>;

    FieldArg<Text<1>> function;            //  1 "1" or "2"
    FieldArg<Text<2>> condition;           //  2 the payment condition
    FieldArg<Text<80>> text_3;             //  3
    FieldArg<Text<20>> description;        //  4 the short description, out ("1")
    FieldArg<Text<36>> text_5;             //  5
    FieldArg<Num<3>> number_6;             //  6
    FieldArg<Num<3>> number_7;             //  7
    FieldArg<Text<1>> text_8;              //  8
    FieldArg<Num<3>> number_9;             //  9
    FieldArg<Text<1>> text_10;             // 10
    FieldArg<Num<10, 2>> amount_11;        // 11
    FieldArg<Rate> financial_percentage;   // 12 out ("2")
    FieldArg<Rate> rate_13;                // 13
    FieldArg<Num<5>> result;               // 14 RESULT-CODE
    SessionTail tail;                      // 15-19
};

// CHK00242 with the record's arguments in its order; the call's return code.
int call_payment_condition(const PaymentConditionCall& c);

// The arguments of CHK00242 a caller neither gives nor reads, by name; the
// caller binds the description or the percentage it reads.
struct PaymentConditionAnswers {
    Text<80> text_3;
    Text<20> description;
    Text<36> text_5;
    Num<3> number_6, number_7;
    Text<1> text_8;
    Num<3> number_9;
    Text<1> text_10;
    Num<10, 2> amount_11;
    PaymentConditionCall::Rate financial_percentage, rate_13;

    // The call with every answer into this record.
    PaymentConditionCall call(Text<1>& function, FieldArg<Text<2>> condition, FieldArg<Num<5>> result,
                              const SessionTail& tail) {
        return {.function = function, .condition = condition, .text_3 = text_3, .description = description,
                .text_5 = text_5, .number_6 = number_6, .number_7 = number_7, .text_8 = text_8,
                .number_9 = number_9, .text_10 = text_10, .amount_11 = amount_11,
                .financial_percentage = financial_percentage, .rate_13 = rate_13, .result = result, .tail = tail};
    }
};

}  // namespace erp::pgms
