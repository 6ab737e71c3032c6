// Call path of the routine LKPW0050.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0050[] = "PGMS\\LKP\\LKPW0050.DLL";

}  // namespace erp::routines
