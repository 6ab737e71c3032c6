// Call path of the routine LKPW0158.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0158[] = "PGMS\\LKP\\LKPW0158.DLL";

}  // namespace erp::routines
