// Call path of the routine LKPR0028.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0028[] = "PGMS\\LKP\\LKPR0028.DLL";

}  // namespace erp::routines
