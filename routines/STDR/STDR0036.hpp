// Call path of the routine STDR0036.
#pragma once

namespace erp::routines {

inline constexpr char STDR0036[] = "PGMS\\STDR0036.DLL";

}  // namespace erp::routines
