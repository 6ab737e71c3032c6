// The arguments of the application routine CHK00007, by name: its long
// form (39 arguments) and the receiving-note screens' short one (10). A
// caller fills a record with designated initializers, in the routine's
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

struct ApplicationCall {
    FieldArg<Text<1>> function;                   //  1
    FieldArg<Text<15>> application;               //  2 the application's code
    FieldArg<Text<55>> description;               //  3 out
    FieldArg<Text<2>> code_4;                     //  4 out
    std::array<FieldArg<Num<8>>, 4> dates;        //  5-8 out
    FieldArg<Text<15>> text_9;                    //  9 out
    FieldArg<Text<1>> status;                     // 10 out
    std::array<FieldArg<Text<1>>, 3> flags_11;    // 11-13 out
    FieldArg<Num<5>> number_14;                   // 14 out
    FieldArg<Text<2>> code_15;                    // 15 out
    FieldArg<Text<2>> code_16;                    // 16 out
    FieldArg<Text<20>> text_17;                   // 17 out
    FieldArg<Text<1>> flag_18;                    // 18 out
    FieldArg<Text<3>> code_19;                    // 19 out
    FieldArg<Text<15>> text_20;                   // 20 out
    std::array<FieldArg<Text<1>>, 13> flags;      // 21-33 out: the first, the consumption check
                                                  //   applies; the second "N", no stock movement
    FieldArg<Num<5>> result;                      // 34 RESULT-CODE
    SessionTail tail;                             // 35-39
};

// CHK00007 with the record's arguments in its order; the call's return code.
int call_application(const ApplicationCall& c);

// CHK00007 in the receiving-note screens' list (10 arguments): the
// application's short name and status. The routine tells the two lists
// apart by their length.
struct ApplicationStatusCall {
    FieldArg<Text<1>> function;       //  1 "1"
    FieldArg<Text<15>> application;   //  2 the application's code
    FieldArg<Text<55>> description;   //  3 its short name, out
    FieldArg<Text<1>> status;         //  4 out
    FieldArg<Num<5>> result;          //  5 RESULT-CODE
    SessionTail tail;                 //  6-10
};

// CHK00007 with the short list; the call's return code.
int call_application_status(const ApplicationStatusCall& c);

// The answers of CHK00007 that a caller does not keep in fields of its own,
// by name: a caller binds its own fields for what it reads (the record the
// call hands back is changed member by member) and these for the rest.
struct ApplicationAnswers {
    Text<55> description;
    Text<2> code_4;
    Num<8> dates[4];
    Text<15> text_9;
    Text<1> status;
    Text<1> flags_11[3];
    Num<5> number_14;
    Text<2> code_15, code_16;
    Text<20> text_17;
    Text<1> flag_18;
    Text<3> code_19;
    Text<15> text_20;
    Text<1> flags[13];

    // The call with every answer into this record.
    ApplicationCall call(Text<1>& function, Text<15>& application, Num<5>& result, const SessionTail& tail) {
        return {.function = function, .application = application, .description = description, .code_4 = code_4,
                .dates = {dates[0], dates[1], dates[2], dates[3]}, .text_9 = text_9, .status = status,
                .flags_11 = {flags_11[0], flags_11[1], flags_11[2]}, .number_14 = number_14,
                .code_15 = code_15, .code_16 = code_16, .text_17 = text_17, .flag_18 = flag_18,
                .code_19 = code_19, .text_20 = text_20,
                .flags = {flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6], flags[7],
                          flags[8], flags[9], flags[10], flags[11], flags[12]},
                .result = result, .tail = tail};
    }
};

}  // namespace erp::pgms
