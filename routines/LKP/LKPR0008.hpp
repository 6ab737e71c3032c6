// Call path of the routine LKPR0008.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0008[] = "PGMS\\LKP\\LKPR0008.DLL";

}  // namespace erp::routines
