// Call path of the routine LKPR0010.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0010[] = "PGMS\\LKP\\LKPR0010.DLL";

}  // namespace erp::routines
