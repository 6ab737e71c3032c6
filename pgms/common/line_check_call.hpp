// The arguments of the invoice generation parameter check CHK00177, by name.
// A caller fills the record with designated initializers, in the routine's
// order: an argument left out, or put in another's place, does not compile,
// and each member takes only the field it holds (field_arg.hpp): text of its
// width or digits of its width, where a list of views by position would
// pass any argument of the same width.
#pragma once

#include <array>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "pgms/common/invoice_line_table.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

// The line table of the invoice generation, handed over whole.
class LineTableArg {
public:
    LineTableArg(InvoiceLineTable& table) : view_{reinterpret_cast<char*>(&table), sizeof table} {}  // NOLINT
    const ArgView& view() const { return view_; }

private:
    ArgView view_;
};

struct LineCheckCall {
    FieldArg<Text<1>> function;                   //  1 "1" classify the rows, "2" check prices, "3" cost values
    FieldArg<Text<1>> source;                     //  2 where the lines come from ("T", "S", "I", "O", "P")
    FieldArg<Text<2>> party_state;                //  3 handed to CHK00167
    FieldArg<Text<2>> party_code;                 //  4 not used
    FieldArg<Text<15>> state_registration;        //  5 not used
    FieldArg<Text<15>> party_document;            //  6 not used
    FieldArg<Text<1>> alternative_allowed;        //  7 "S": the alternative fiscal code and substitution allowed
    FieldArg<Text<3>> nature;                     //  8 out: row 1's nature of operation
    std::array<FieldArg<Text<1>>, 10> rules;      //  9-18 out: the nature's rule flags
    FieldArg<Text<3>> nature_code;                // 19 out: a code of row 1's nature
    FieldArg<Text<1>> direction;                  // 20 in and out: entry or exit type
    FieldArg<Text<8>> nature_text;                // 21 out: text 8 of row 1
    FieldArg<Text<5>> unused_22;                  // 22 not used
    LineTableArg line_table;                      // 23 the line table (invoice_line_table.hpp)
    FieldArg<Num<3>> line_count;                  // 24 its row count
    FieldArg<Num<3>> refused_row;                 // 25 out: the row refused
    FieldArg<Num<5>> result;                      // 26 RESULT-CODE
    SessionTail tail;                             // 27-31
};

// CHK00177 with the record's arguments in its order; the call's return code.
int call_line_check(const LineCheckCall& c);

}  // namespace erp::pgms
