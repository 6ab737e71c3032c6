// Call path of the routine LKPR0006.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0006[] = "PGMS\\LKP\\LKPR0006.DLL";

}  // namespace erp::routines
