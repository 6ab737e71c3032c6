// Call path of the routine LKPR0007.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0007[] = "PGMS\\LKP\\LKPR0007.DLL";

}  // namespace erp::routines
