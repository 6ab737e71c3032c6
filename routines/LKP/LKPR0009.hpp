// Call path of the routine LKPR0009.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0009[] = "PGMS\\LKP\\LKPR0009.DLL";

}  // namespace erp::routines
