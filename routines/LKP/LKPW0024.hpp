// Call path of the routine LKPW0024.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0024[] = "PGMS\\LKP\\LKPW0024.DLL";

}  // namespace erp::routines
