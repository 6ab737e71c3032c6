// Call path of the routine STDR0004.
#pragma once

namespace erp::routines {

inline constexpr char STDR0004[] = "PGMS\\STDR0004.DLL";

}  // namespace erp::routines
