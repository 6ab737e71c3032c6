// Call path of the routine LKPW0088.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0088[] = "PGMS\\LKP\\LKPW0088.DLL";

}  // namespace erp::routines
