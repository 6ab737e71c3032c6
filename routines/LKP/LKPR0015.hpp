// Call path of the routine LKPR0015.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0015[] = "PGMS\\LKP\\LKPR0015.DLL";

}  // namespace erp::routines
