// Call path of the routine LKPW0101.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0101[] = "PGMS\\LKP\\LKPW0101.DLL";

}  // namespace erp::routines
