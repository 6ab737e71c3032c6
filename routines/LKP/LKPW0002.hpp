// Call path of the routine LKPW0002.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0002[] = "PGMS\\LKP\\LKPW0002.DLL";

}  // namespace erp::routines
