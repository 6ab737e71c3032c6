// Call path of the routine LKPW0011.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0011[] = "PGMS\\LKP\\LKPW0011.DLL";

}  // namespace erp::routines
