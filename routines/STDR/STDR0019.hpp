// Call path of the routine STDR0019.
#pragma once

namespace erp::routines {

inline constexpr char STDR0019[] = "PGMS\\STDR0019.DLL";

}  // namespace erp::routines
