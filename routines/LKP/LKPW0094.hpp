// Call path of the routine LKPW0094.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0094[] = "PGMS\\LKP\\LKPW0094.DLL";

}  // namespace erp::routines
