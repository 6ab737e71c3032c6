// The arguments of the invoice generation parameter check CHK00177, by name.
// A caller fills the record with designated initializers, in the routine's
// order: an argument left out, or put in another's place, does not compile,
// where a list of views by position would pass one of the same width.
#pragma once

#include <array>

#include "pgms/common/fiscal_code_settings.hpp"
#include "runtime/call/program.hpp"

namespace erp::pgms {

struct LineCheckCall {
    ArgView function;               //  1 "1" classify the rows, "2" check prices, "3" cost values
    ArgView source;                 //  2 where the lines come from ("T", "S", "I", "O", "P")
    ArgView party_state;            //  3 text 2, handed to CHK00167
    ArgView party_code;             //  4 not used
    ArgView state_registration;     //  5 not used
    ArgView party_document;         //  6 not used
    ArgView alternative_allowed;    //  7 "S": the alternative fiscal code and substitution allowed
    ArgView nature;                 //  8 out: row 1's nature of operation
    std::array<ArgView, 10> rules;  //  9-18 out: the nature's rule flags
    ArgView nature_code;            // 19 out: a code of row 1's nature
    ArgView direction;              // 20 in and out: entry or exit type
    ArgView nature_text;            // 21 out: text 8 of row 1
    ArgView unused_22;              // 22 not used
    ArgView line_table;             // 23 the line table (invoice_line_table.hpp)
    ArgView line_count;             // 24 its row count
    ArgView refused_row;            // 25 out: the row refused
    ArgView result;                 // 26 RESULT-CODE
    SessionTail tail;               // 27-31
};

// CHK00177 with the record's arguments in its order; the call's return code.
int call_line_check(const LineCheckCall& c);

}  // namespace erp::pgms
