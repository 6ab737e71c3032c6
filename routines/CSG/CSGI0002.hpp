// Call path of the routine CSGI0002.
#pragma once

namespace erp::routines {

inline constexpr char CSGI0002[] = "PGMS\\CSG\\CSGI0002.DLL";

}  // namespace erp::routines
