// Call path of the routine STDR0042.
#pragma once

namespace erp::routines {

inline constexpr char STDR0042[] = "PGMS\\STDR0042.DLL";

}  // namespace erp::routines
