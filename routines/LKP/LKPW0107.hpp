// Call path of the routine LKPW0107.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0107[] = "PGMS\\LKP\\LKPW0107.DLL";

}  // namespace erp::routines
