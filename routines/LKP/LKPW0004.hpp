// Call path of the routine LKPW0004.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0004[] = "PGMS\\LKP\\LKPW0004.DLL";

}  // namespace erp::routines
