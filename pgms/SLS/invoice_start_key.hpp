// The start key of the invoice screens: what the invoice header screen
// SLSP0005 (and the lines screen, for a line's windows) hands a sub-screen
// in the common area's START-KEY-AREA. The lines, import-declaration and
// observations screens read the invoice from it; the screens of one line
// also its line and the observations screen's mode.
#pragma once

#include <cstddef>

#include "runtime/fields/field.hpp"

namespace erp::sls {

struct InvoiceStartKey {
    Text<1> type;               //  0
    Text<10> number;            //  1 digits
    Text<2> line;               // 11 digits; "00" from the header screen
    Text<1> observations_mode;  // 13 "N" from the header screen, "L" from the lines screen
};
static_assert(sizeof(InvoiceStartKey) == 14 && offsetof(InvoiceStartKey, number) == 1 &&
              offsetof(InvoiceStartKey, line) == 11 && offsetof(InvoiceStartKey, observations_mode) == 13);

}  // namespace erp::sls
