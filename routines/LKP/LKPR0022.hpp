// Call path of the routine LKPR0022.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0022[] = "PGMS\\LKP\\LKPR0022.DLL";

}  // namespace erp::routines
