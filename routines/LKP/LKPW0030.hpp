// Call path of the routine LKPW0030.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0030[] = "PGMS\\LKP\\LKPW0030.DLL";

}  // namespace erp::routines
