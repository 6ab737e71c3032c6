// Call path of the routine LKPR0029.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0029[] = "PGMS\\LKP\\LKPR0029.DLL";

}  // namespace erp::routines
