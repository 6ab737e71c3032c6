// Call path of the routine LKPR0020.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0020[] = "PGMS\\LKP\\LKPR0020.DLL";

}  // namespace erp::routines
