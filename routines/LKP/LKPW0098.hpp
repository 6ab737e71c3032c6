// Call path of the routine LKPW0098.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0098[] = "PGMS\\LKP\\LKPW0098.DLL";

}  // namespace erp::routines
