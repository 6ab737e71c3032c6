// Call path of the routine LKPR0004.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0004[] = "PGMS\\LKP\\LKPR0004.DLL";

}  // namespace erp::routines
