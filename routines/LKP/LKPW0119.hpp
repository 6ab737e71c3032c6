// Call path of the routine LKPW0119.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0119[] = "PGMS\\LKP\\LKPW0119.DLL";

}  // namespace erp::routines
