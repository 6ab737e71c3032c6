// Call path of the routine LKPW0019.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0019[] = "PGMS\\LKP\\LKPW0019.DLL";

}  // namespace erp::routines
