// Call path of the routine LKPR0017.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0017[] = "PGMS\\LKP\\LKPR0017.DLL";

}  // namespace erp::routines
