// Call path of the routine LKPW0007.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0007[] = "PGMS\\LKP\\LKPW0007.DLL";

}  // namespace erp::routines
