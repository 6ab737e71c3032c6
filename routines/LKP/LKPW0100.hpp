// Call path of the routine LKPW0100.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0100[] = "PGMS\\LKP\\LKPW0100.DLL";

}  // namespace erp::routines
