// Call path of the routine LKPR0016.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0016[] = "PGMS\\LKP\\LKPR0016.DLL";

}  // namespace erp::routines
