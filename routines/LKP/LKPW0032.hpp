// Call path of the routine LKPW0032.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0032[] = "PGMS\\LKP\\LKPW0032.DLL";

}  // namespace erp::routines
