// The arguments, by name, of the tax situation register's reader GENV0009
// and its writers DA078N01 (insert) and DA078C01 (update): one row of
// GRLATCST, a tax classification under a fiscal operation code. A caller
// fills each record with designated initializers, in the routine's order:
// an argument left out, or put in another's place, does not compile, and
// each member takes only the field it holds (field_arg.hpp).
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

// The row's columns, in the order the reader and the writers take them.
struct TaxSituationRow {
    FieldArg<Text<15>> classification;     //  1 ATCST_CLASS_FISCAL
    FieldArg<Text<4>> fiscal_code;         //  2 ATCST_COD_FISCAL
    FieldArg<Num<3, 4>> pdif;              //  3 the deferral percentage
    FieldArg<Num<3, 2>> ibpt;              //  4 the tax-total percentage
    FieldArg<Text<2>> pis;                 //  5 the PIS situation
    FieldArg<Text<2>> cofins;              //  6 the COFINS situation
    FieldArg<Text<2>> ipi;                 //  7 the IPI situation
    FieldArg<Text<2>> icms;                //  8 the ICMS situation
    FieldArg<Num<3>> csosn;                //  9
    FieldArg<Num<3>> framing;              // 10 the IPI framework
    FieldArg<Text<8>> additional;          // 11 the benefit code
    FieldArg<Num<2>> relief;               // 12 the ICMS relief reason
    FieldArg<Num<2, 7>> subst_rate;        // 13
    FieldArg<Num<3, 7>> subst_margin;      // 14
    FieldArg<Text<1>> topic_kind;          // 15 the observation's kind
    FieldArg<Text<3>> topic;               // 16 the observation's code
};

// GENV0009: the row (the classification locked).
struct TaxSituationReadCall {
    TaxSituationRow row;            //  1-16
    FieldArg<Text<8>> program;      // 17 the screen's id
    FieldArg<Text<15>> user_id;     // 18 the session's user
    FieldArg<Text<1>> mode;         // 19 out
    FieldArg<Num<5>> result;        // 20 RESULT-CODE
    SessionTail tail;               // 21-25
};

int call_tax_situation_read(const TaxSituationReadCall& c);

// DA078N01 when `insert`, else DA078C01: the row written.
int call_tax_situation_write(bool insert, const TaxSituationRow& row, const SessionTail& tail);

}  // namespace erp::pgms
