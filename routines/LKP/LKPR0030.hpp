// Call path of the routine LKPR0030.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0030[] = "PGMS\\LKP\\LKPR0030.DLL";

}  // namespace erp::routines
