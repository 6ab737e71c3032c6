// Call path of the routine STDR0015.
#pragma once

namespace erp::routines {

inline constexpr char STDR0015[] = "PGMS\\STDR0015.DLL";

}  // namespace erp::routines
