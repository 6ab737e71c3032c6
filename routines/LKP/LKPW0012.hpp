// Call path of the routine LKPW0012.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0012[] = "PGMS\\LKP\\LKPW0012.DLL";

}  // namespace erp::routines
