// Call path of the routine STDR0022.
#pragma once

namespace erp::routines {

inline constexpr char STDR0022[] = "PGMS\\STDR0022.DLL";

}  // namespace erp::routines
