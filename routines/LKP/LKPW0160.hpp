// Call path of the routine LKPW0160.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0160[] = "PGMS\\LKP\\LKPW0160.DLL";

}  // namespace erp::routines
