// Call path of the routine LKPW0027.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0027[] = "PGMS\\LKP\\LKPW0027.DLL";

}  // namespace erp::routines
