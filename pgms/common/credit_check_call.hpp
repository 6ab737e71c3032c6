// The arguments of the customer credit check CHK00034, by name. A caller
// fills the record with designated initializers, in the routine's order: an
// argument left out, or put in another's place, does not compile, and each
// member takes only the field it holds (field_arg.hpp). Function "3" or
// "4" weighs the invoice's receivable total against the customer's credit
// limit.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct CreditCheckCall {
    using Amount = Num<10, 2>;

    FieldArg<Text<1>> function;          //  1 "3" or "4"
    FieldArg<Text<1>> customer_type;     //  2
    FieldArg<Num<5>> customer_code;      //  3
    FieldArg<Text<3>> text_4;            //  4 the sale type
    FieldArg<Text<3>> text_5;            //  5 the series
    FieldArg<Text<1>> invoice_type;      //  6
    FieldArg<Num<10>> invoice_number;    //  7
    FieldArg<Amount> credit_limit;       //  8
    FieldArg<Amount> amount_9;           //  9
    FieldArg<Amount> amount_10;          // 10
    FieldArg<Amount> receivable;         // 11 the invoice's receivable total
    FieldArg<Text<10>> text_12;          // 12 out
    FieldArg<Num<10>> number_13;         // 13 out
    FieldArg<Num<5>> result;             // 14 RESULT-CODE
    SessionTail tail;                    // 15-19
};

// CHK00034 with the record's arguments in its order; the call's return code.
int call_credit_check(const CreditCheckCall& c);

// The arguments of CHK00034 a caller neither gives nor reads, by name.
struct CreditCheckAnswers {
    CreditCheckCall::Amount amount_9, amount_10;
    Text<10> text_12;
    Num<10> number_13;
};

}  // namespace erp::pgms
