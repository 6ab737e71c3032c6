// Call path of the routine LKPW0022.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0022[] = "PGMS\\LKP\\LKPW0022.DLL";

}  // namespace erp::routines
