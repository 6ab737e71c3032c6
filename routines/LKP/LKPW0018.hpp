// Call path of the routine LKPW0018.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0018[] = "PGMS\\LKP\\LKPW0018.DLL";

}  // namespace erp::routines
