// Call path of the routine LKPW0029.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0029[] = "PGMS\\LKP\\LKPW0029.DLL";

}  // namespace erp::routines
