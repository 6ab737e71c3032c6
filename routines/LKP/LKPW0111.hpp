// Call path of the routine LKPW0111.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0111[] = "PGMS\\LKP\\LKPW0111.DLL";

}  // namespace erp::routines
