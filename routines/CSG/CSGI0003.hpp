// Call path of the routine CSGI0003.
#pragma once

namespace erp::routines {

inline constexpr char CSGI0003[] = "PGMS\\CSG\\CSGI0003.DLL";

}  // namespace erp::routines
