// Call path of the routine LKPW0062.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0062[] = "PGMS\\LKP\\LKPW0062.DLL";

}  // namespace erp::routines
