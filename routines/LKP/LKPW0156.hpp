// Call path of the routine LKPW0156.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0156[] = "PGMS\\LKP\\LKPW0156.DLL";

}  // namespace erp::routines
