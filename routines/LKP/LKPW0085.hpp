// Call path of the routine LKPW0085.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0085[] = "PGMS\\LKP\\LKPW0085.DLL";

}  // namespace erp::routines
