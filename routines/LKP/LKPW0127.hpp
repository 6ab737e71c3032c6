// Call path of the routine LKPW0127.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0127[] = "PGMS\\LKP\\LKPW0127.DLL";

}  // namespace erp::routines
