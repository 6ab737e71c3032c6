// Call path of the routine LKPW0089.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0089[] = "PGMS\\LKP\\LKPW0089.DLL";

}  // namespace erp::routines
