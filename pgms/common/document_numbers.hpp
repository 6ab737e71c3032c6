// The next number of a document series ("NRM", "NFF", "NFE", "ROM" ...) for
// the writers and routines that build documents through the table writers.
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
inline bool draw_number(WriterFrame& f, std::string_view series, Num<10>& number) {
    Text<1> function("2");
    Text<3> series_field(series);
    Num<5> result;
    number.clear();
    f.call_routine("PGMS\\CHK\\CHK00027.DLL", Tail::company_unit, function, series_field,
                   number, result);
    if (result.view() == "00000" && number.is_numeric() && !number.value().is_zero()) return true;
    f.fail(kRefused);
    return false;
}

}  // namespace erp::pgms
