// Call path of the routine LKPW0008.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0008[] = "PGMS\\LKP\\LKPW0008.DLL";

}  // namespace erp::routines
