// Call path of the routine LKPR0014.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0014[] = "PGMS\\LKP\\LKPR0014.DLL";

}  // namespace erp::routines
