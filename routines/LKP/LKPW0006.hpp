// Call path of the routine LKPW0006.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0006[] = "PGMS\\LKP\\LKPW0006.DLL";

}  // namespace erp::routines
