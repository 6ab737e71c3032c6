// Call path of the routine LKPW0125.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0125[] = "PGMS\\LKP\\LKPW0125.DLL";

}  // namespace erp::routines
