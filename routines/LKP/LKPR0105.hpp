// Call path of the routine LKPR0105.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0105[] = "PGMS\\LKP\\LKPR0105.DLL";

}  // namespace erp::routines
