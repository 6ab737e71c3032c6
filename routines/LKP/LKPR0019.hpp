// Call path of the routine LKPR0019.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0019[] = "PGMS\\LKP\\LKPR0019.DLL";

}  // namespace erp::routines
