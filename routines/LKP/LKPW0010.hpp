// Call path of the routine LKPW0010.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0010[] = "PGMS\\LKP\\LKPW0010.DLL";

}  // namespace erp::routines
