// Call path of the routine LKPW0154.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0154[] = "PGMS\\LKP\\LKPW0154.DLL";

}  // namespace erp::routines
