// Call path of the routine STDR0025.
#pragma once

namespace erp::routines {

inline constexpr char STDR0025[] = "PGMS\\STDR0025.DLL";

}  // namespace erp::routines
