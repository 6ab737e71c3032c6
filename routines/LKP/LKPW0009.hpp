// Call path of the routine LKPW0009.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0009[] = "PGMS\\LKP\\LKPW0009.DLL";

}  // namespace erp::routines
