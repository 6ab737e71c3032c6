// Call path of the routine LKPR0024.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0024[] = "PGMS\\LKP\\LKPR0024.DLL";

}  // namespace erp::routines
