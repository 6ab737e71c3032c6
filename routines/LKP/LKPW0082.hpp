// Call path of the routine LKPW0082.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0082[] = "PGMS\\LKP\\LKPW0082.DLL";

}  // namespace erp::routines
