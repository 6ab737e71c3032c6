// Call path of the routine LKPW0025.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0025[] = "PGMS\\LKP\\LKPW0025.DLL";

}  // namespace erp::routines
