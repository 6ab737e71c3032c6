// Call path of the routine LKPR0032.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0032[] = "PGMS\\LKP\\LKPR0032.DLL";

}  // namespace erp::routines
