// Call path of the routine LKPW0015.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0015[] = "PGMS\\LKP\\LKPW0015.DLL";

}  // namespace erp::routines
