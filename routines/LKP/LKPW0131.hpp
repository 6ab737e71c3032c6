// Call path of the routine LKPW0131.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0131[] = "PGMS\\LKP\\LKPW0131.DLL";

}  // namespace erp::routines
