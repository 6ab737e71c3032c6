// Call path of the routine LKPR0027.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0027[] = "PGMS\\LKP\\LKPR0027.DLL";

}  // namespace erp::routines
