// The arguments of the tax situation routine CHK00171, by name. A caller
// fills the record with designated initializers, in the routine's order: an
// argument left out, or put in another's place, does not compile, and each
// member takes only the field it holds (field_arg.hpp). Function "1"
// proposes the tax situations of an item class under a fiscal operation
// code; function "2" answers an item's benefit code, IPI framework, relief
// reason and its deferral and tax-total percentages, the situations left as
// passed.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct TaxSituationCall {
    FieldArg<Text<1>> function;                 //  1 "1" or "2"
    FieldArg<Text<15>> fiscal_class;            //  2 the item's tax class
    FieldArg<Text<4>> fiscal_code;              //  3 fiscal operation code
    FieldArg<Num<3, 4>> deferral_percentage;    //  4 out ("2")
    FieldArg<Num<3, 2>> tax_total_percentage;   //  5 out ("2")
    FieldArg<Text<2>> pis_situation;            //  6 out ("1")
    FieldArg<Text<2>> cofins_situation;         //  7 out ("1")
    FieldArg<Text<2>> ipi_situation;            //  8 out ("1")
    FieldArg<Text<2>> icms_situation;           //  9 out ("1")
    FieldArg<Num<3>> simples_situation;         // 10 out ("1")
    FieldArg<Num<3>> ipi_framework;             // 11 out ("2")
    FieldArg<Text<8>> benefit_code;             // 12 out ("2")
    FieldArg<Num<2>> relief_reason;             // 13 out ("2")
    FieldArg<Num<2, 7>> substitution_rate;      // 14 out ("1")
    FieldArg<Num<3, 7>> substitution_margin;    // 15 out ("1")
    FieldArg<Text<1>> observation_group;        // 16 out ("1"): the observation text's code
    FieldArg<Text<3>> observation_code;         // 17
    FieldArg<Num<5>> result;                    // 18 RESULT-CODE
    SessionTail tail;                           // 19-23
};

// CHK00171 with the record's arguments in its order; the call's return code.
int call_tax_situation(const TaxSituationCall& c);

}  // namespace erp::pgms
