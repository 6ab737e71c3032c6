// The next number of a document series ("NRM", "NFF", "NFE", "ROM", "LNE"
// ...): the one way a program gets a number to hand out. CHK00027 function
// "2" locks the series' row, reads it and stores the next number in one
// step, inside the caller's open transaction (the one that uses the number)
// or in one of its own committed at once. A number is never read with
// function "1" and stored later: two runs or sessions would get the same.
#pragma once

#include <string_view>

#include "pgms/common/writer.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

// Asks the document-numbering routine CHK00027 (function "2") for the next
// number of `series` and puts it into `number`. True when a number was handed
// out: result "00000" and a number other than zero. Otherwise `number` holds
// what the routine left (zeros), and the frame keeps the failure and marks
// the connection, so that nothing is written under that number and the
// caller's save rolls back.
bool draw_number(WriterFrame& f, std::string_view series, Num<10>& number);

// The same for a run or routine outside the writers, on its routine tail
// (company, unit, database type and the two handles). True when a number
// was handed out; `result` holds CHK00027's code.
bool draw_number(std::string_view series, Num<10>& number, Num<5>& result, const ArgView& company,
                 const ArgView& unit, const ArgView& database_type, const ArgView& env, const ArgView& conn);

}  // namespace erp::pgms
