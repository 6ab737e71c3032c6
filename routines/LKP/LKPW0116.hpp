// Call path of the routine LKPW0116.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0116[] = "PGMS\\LKP\\LKPW0116.DLL";

}  // namespace erp::routines
