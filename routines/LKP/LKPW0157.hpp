// Call path of the routine LKPW0157.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0157[] = "PGMS\\LKP\\LKPW0157.DLL";

}  // namespace erp::routines
