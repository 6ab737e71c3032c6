// Call path of the routine LKPW0128.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0128[] = "PGMS\\LKP\\LKPW0128.DLL";

}  // namespace erp::routines
