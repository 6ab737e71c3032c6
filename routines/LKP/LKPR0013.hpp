// Call path of the routine LKPR0013.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0013[] = "PGMS\\LKP\\LKPR0013.DLL";

}  // namespace erp::routines
