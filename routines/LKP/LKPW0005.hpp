// Call path of the routine LKPW0005.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0005[] = "PGMS\\LKP\\LKPW0005.DLL";

}  // namespace erp::routines
