// Call path of the routine LKPW0151.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0151[] = "PGMS\\LKP\\LKPW0151.DLL";

}  // namespace erp::routines
