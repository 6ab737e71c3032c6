// The arguments of the other-documents routine CHK00123, by name, as the
// receiving-note screen MTLP0006 calls it to find the supplier's document
// ("5") or access key ("2") on another kind of document. A caller fills the
// record with designated initializers, in the routine's order: an argument
// left out, or put in another's place, does not compile, and each member
// takes only the field it holds (pgms/common/field_arg.hpp). The work fields
// are named by their place in the list.
#pragma once

#include <array>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

struct OtherDocumentsCall {
    pgms::FieldArg<Text<1>> function;                       //  1
    pgms::FieldArg<Text<1>> supplier_type;                  //  2
    pgms::FieldArg<Num<5>> supplier;                        //  3
    pgms::FieldArg<Text<3>> invoice_type;                   //  4 the supplier's document
    pgms::FieldArg<Text<3>> series;                         //  5
    pgms::FieldArg<Text<10>> invoice_number;                //  6
    pgms::FieldArg<Num<10>> note;                           //  7 the receiving note's number
    std::array<pgms::FieldArg<Text<12>>, 11> work_8;        //  8-18
    pgms::FieldArg<Text<44>> access_key;                    // 19
    std::array<pgms::FieldArg<Num<10, 2>>, 4> amounts_20;   // 20-23
    std::array<pgms::FieldArg<Text<1>>, 5> flags_24;        // 24-28
    pgms::FieldArg<Num<5>> result;                          // 29 RESULT-CODE
    pgms::SessionTail tail;                                 // 30-34
};

// CHK00123 with the record's arguments in its order; the call's return code.
int call_other_documents(const OtherDocumentsCall& c);

// The work fields of CHK00123, which its caller does not read.
struct OtherDocumentsWork {
    Text<12> work_8[11];
    Num<10, 2> amounts_20[4];
    Text<1> flags_24[5];
};

}  // namespace erp::mtl
