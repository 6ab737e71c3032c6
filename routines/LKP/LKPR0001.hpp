// Call path of the routine LKPR0001.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0001[] = "PGMS\\LKP\\LKPR0001.DLL";

}  // namespace erp::routines
