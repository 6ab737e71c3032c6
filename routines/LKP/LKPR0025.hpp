// Call path of the routine LKPR0025.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0025[] = "PGMS\\LKP\\LKPR0025.DLL";

}  // namespace erp::routines
