// Call path of the routine LKPW0087.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0087[] = "PGMS\\LKP\\LKPW0087.DLL";

}  // namespace erp::routines
