// The flags of a receiving note's header (ADMANRMC) that the note readers
// and checks refuse a change on.
#pragma once

#include <string_view>

namespace erp::pgms {

// ANRMC_FLAG_CTB "S": the note is booked in accounting.
inline bool note_booked_in_accounting(std::string_view flag) { return flag == "S"; }
// ANRMC_FLAG_LVF "L": the note is in the fiscal books.
inline bool note_in_fiscal_books(std::string_view flag) { return flag == "L"; }

}  // namespace erp::pgms
