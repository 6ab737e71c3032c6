// Call path of the routine LKPW0023.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0023[] = "PGMS\\LKP\\LKPW0023.DLL";

}  // namespace erp::routines
