// Call path of the routine LKPW0043.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0043[] = "PGMS\\LKP\\LKPW0043.DLL";

}  // namespace erp::routines
