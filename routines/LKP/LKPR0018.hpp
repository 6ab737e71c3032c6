// Call path of the routine LKPR0018.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0018[] = "PGMS\\LKP\\LKPR0018.DLL";

}  // namespace erp::routines
