// Call path of the routine CSGI0004.
#pragma once

namespace erp::routines {

inline constexpr char CSGI0004[] = "PGMS\\CSG\\CSGI0004.DLL";

}  // namespace erp::routines
