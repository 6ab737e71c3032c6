// Call path of the routine LKPW0066.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0066[] = "PGMS\\LKP\\LKPW0066.DLL";

}  // namespace erp::routines
