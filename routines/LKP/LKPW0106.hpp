// Call path of the routine LKPW0106.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0106[] = "PGMS\\LKP\\LKPW0106.DLL";

}  // namespace erp::routines
