// Call path of the routine LKPW0047.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0047[] = "PGMS\\LKP\\LKPW0047.DLL";

}  // namespace erp::routines
