// Call path of the routine LKPR0021.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0021[] = "PGMS\\LKP\\LKPR0021.DLL";

}  // namespace erp::routines
