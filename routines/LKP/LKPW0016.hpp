// Call path of the routine LKPW0016.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0016[] = "PGMS\\LKP\\LKPW0016.DLL";

}  // namespace erp::routines
