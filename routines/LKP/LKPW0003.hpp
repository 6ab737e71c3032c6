// Call path of the routine LKPW0003.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0003[] = "PGMS\\LKP\\LKPW0003.DLL";

}  // namespace erp::routines
