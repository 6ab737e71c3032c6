// Call path of the routine STDR0007.
#pragma once

namespace erp::routines {

inline constexpr char STDR0007[] = "PGMS\\STDR0007.DLL";

}  // namespace erp::routines
