// Call path of the routine STDR0005.
#pragma once

namespace erp::routines {

inline constexpr char STDR0005[] = "PGMS\\STDR0005.DLL";

}  // namespace erp::routines
