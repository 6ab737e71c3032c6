// Call path of the routine LKPR0002.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0002[] = "PGMS\\LKP\\LKPR0002.DLL";

}  // namespace erp::routines
