// Call path of the routine LKPW0001.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0001[] = "PGMS\\LKP\\LKPW0001.DLL";

}  // namespace erp::routines
