// Call path of the routine LKPR0005.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0005[] = "PGMS\\LKP\\LKPR0005.DLL";

}  // namespace erp::routines
