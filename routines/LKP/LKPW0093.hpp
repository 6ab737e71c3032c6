// Call path of the routine LKPW0093.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0093[] = "PGMS\\LKP\\LKPW0093.DLL";

}  // namespace erp::routines
