// Call path of the routine LKPW0150.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0150[] = "PGMS\\LKP\\LKPW0150.DLL";

}  // namespace erp::routines
