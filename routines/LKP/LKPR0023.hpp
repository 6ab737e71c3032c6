// Call path of the routine LKPR0023.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0023[] = "PGMS\\LKP\\LKPR0023.DLL";

}  // namespace erp::routines
