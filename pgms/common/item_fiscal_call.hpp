// The arguments of the item fiscal data routine CHK00025, by name. A caller
// fills the record with designated initializers, in the routine's order: an
// argument left out, or put in another's place, does not compile, and each
// member takes only the field it holds (field_arg.hpp).
#pragma once


#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct ItemFiscalCall {
    using Rate = Num<2, 2>;

    FieldArg<Text<1>> function;          //  1 "1", "2", "3" or "4"
    FieldArg<Text<16>> item;             //  2
    FieldArg<Text<15>> tax_class;        //  3 the classification to check ("1", "2", "3"); the tax class ("4")
    FieldArg<Text<40>> description;      //  4 out
    FieldArg<Rate> ipi_rate;             //  5 out
    FieldArg<Rate> pis_rate;             //  6 out
    FieldArg<Rate> cofins_rate;          //  7 out
    FieldArg<Text<4>> text_8;            //  8 out
    FieldArg<Text<1>> base_reduction;    //  9 the ICMS base-reduction code, out
    FieldArg<Text<1>> substitution;      // 10 "S": the item is subject to ICMS substitution, out
    FieldArg<Text<2>> reduction_code;    // 11 out
    FieldArg<Text<1>> flag_12;           // 12 out
    FieldArg<Text<15>> classification;   // 13 the classification registered for the item, out
    FieldArg<Num<7>> number_14;          // 14 out
    FieldArg<Text<3>> code_15;           // 15 out
    FieldArg<Num<2>> number_16;          // 16 out
    FieldArg<Num<4>> number_17;          // 17 out
    FieldArg<Text<1>> assessment;        // 18 the assessment flag, out
    FieldArg<Num<5>> result;             // 19 RESULT-CODE
    SessionTail tail;                    // 20-24
};

// CHK00025 with the record's arguments in its order; the call's return code.
int call_item_fiscal(const ItemFiscalCall& c);

// The answers of CHK00025 that a caller does not keep in fields of its own,
// by name: a caller hands its own fields for what it reads and these for
// the rest, so it holds no nameless work fields.
struct ItemFiscalAnswers {
    Text<15> tax_class;
    Text<40> description;
    ItemFiscalCall::Rate ipi_rate, pis_rate, cofins_rate;
    Text<4> text_8;
    Text<1> base_reduction, substitution;
    Text<2> reduction_code;
    Text<1> flag_12;
    Text<15> classification;
    Num<7> number_14;
    Text<3> code_15;
    Num<2> number_16;
    Num<4> number_17;
    Text<1> assessment;

    // The call with every answer into this record.
    ItemFiscalCall call(Text<1>& function, Text<16>& item, Num<5>& result, const SessionTail& tail) {
        return {.function = function, .item = item, .tax_class = tax_class, .description = description,
                .ipi_rate = ipi_rate, .pis_rate = pis_rate, .cofins_rate = cofins_rate, .text_8 = text_8,
                .base_reduction = base_reduction, .substitution = substitution, .reduction_code = reduction_code,
                .flag_12 = flag_12, .classification = classification, .number_14 = number_14, .code_15 = code_15,
                .number_16 = number_16, .number_17 = number_17, .assessment = assessment, .result = result,
                .tail = tail};
    }
};

}  // namespace erp::pgms
