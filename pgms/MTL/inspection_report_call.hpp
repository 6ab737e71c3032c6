// The arguments of the receiving inspection-report routine CHK00036, by
// name, as the receiving-note screen MTLP0006 calls it. A caller fills the
// record with designated initializers, in the routine's order: an argument
// left out, or put in another's place, does not compile, and each member
// takes only the field it holds (pgms/common/field_arg.hpp). The arguments
// without a name of their own are named by their place in the list.
#pragma once

#include <array>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

struct InspectionReportCall {
    using Quantity = Num<8, 3>;

    pgms::FieldArg<Text<1>> function;                    //  1
    pgms::FieldArg<Num<10>> report;                      //  2 the inspection report's number
    pgms::FieldArg<Num<10>> note;                        //  3 the receiving note's number
    pgms::FieldArg<Num<3>> line;                         //  4 the note's line
    pgms::FieldArg<Text<2>> text_5;                      //  5
    pgms::FieldArg<Num<8>> arrival_date;                 //  6 the note's
    pgms::FieldArg<Text<15>> text_7;                     //  7
    pgms::FieldArg<Num<8>> date_8;                       //  8
    pgms::FieldArg<Quantity> quantity_9;                 //  9
    std::array<pgms::FieldArg<Quantity>, 3> quantities;  // 10-12 the report's three quantities
    pgms::FieldArg<Text<16>> text_13;                    // 13 out
    pgms::FieldArg<Text<55>> text_14;                    // 14 out
    pgms::FieldArg<Text<1>> text_15;                     // 15 out
    pgms::FieldArg<Text<4>> text_16;                     // 16 out
    pgms::FieldArg<Text<15>> text_17;                    // 17 out
    pgms::FieldArg<Quantity> quantity_18;                // 18 out
    pgms::FieldArg<Quantity> quantity_19;                // 19 out
    pgms::FieldArg<SNum<8, 3>> quantity_20;              // 20 out
    pgms::FieldArg<Num<8>> date_21;                      // 21 out
    pgms::FieldArg<Text<10>> text_22;                    // 22 out
    pgms::FieldArg<Num<5>> result;                       // 23 RESULT-CODE
    pgms::SessionTail tail;                              // 24-28
};

// CHK00036 with the record's arguments in its order; the call's return code.
int call_inspection_report(const InspectionReportCall& c);

// The arguments of CHK00036 other than the function and the RESULT-CODE, by
// name: a caller binds its own fields for what it gives or reads (the record
// the call hands back is changed member by member) and these, blank and
// zero, for the rest.
struct InspectionReportFields {
    using Quantity = InspectionReportCall::Quantity;

    Num<10> report, note;
    Num<3> line;
    Text<2> text_5;
    Num<8> arrival_date;
    Text<15> text_7;
    Num<8> date_8;
    Quantity quantity_9, quantities[3];
    Text<16> text_13;
    Text<55> text_14;
    Text<1> text_15;
    Text<4> text_16;
    Text<15> text_17;
    Quantity quantity_18, quantity_19;
    SNum<8, 3> quantity_20;
    Num<8> date_21;
    Text<10> text_22;

    InspectionReportCall call(Text<1>& function, Num<5>& result, const pgms::SessionTail& tail) {
        return {.function = function, .report = report, .note = note, .line = line, .text_5 = text_5,
                .arrival_date = arrival_date, .text_7 = text_7, .date_8 = date_8, .quantity_9 = quantity_9,
                .quantities = {quantities[0], quantities[1], quantities[2]}, .text_13 = text_13,
                .text_14 = text_14, .text_15 = text_15, .text_16 = text_16, .text_17 = text_17,
                .quantity_18 = quantity_18, .quantity_19 = quantity_19, .quantity_20 = quantity_20,
                .date_21 = date_21, .text_22 = text_22, .result = result, .tail = tail};
    }
};

}  // namespace erp::mtl
