// Call path of the routine LKPW0021.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0021[] = "PGMS\\LKP\\LKPW0021.DLL";

}  // namespace erp::routines
