// Call path of the routine LKPR0003.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0003[] = "PGMS\\LKP\\LKPR0003.DLL";

}  // namespace erp::routines
