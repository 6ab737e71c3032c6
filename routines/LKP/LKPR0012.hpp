// Call path of the routine LKPR0012.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0012[] = "PGMS\\LKP\\LKPR0012.DLL";

}  // namespace erp::routines
