// Call path of the routine STDR0006.
#pragma once

namespace erp::routines {

inline constexpr char STDR0006[] = "PGMS\\STDR0006.DLL";

}  // namespace erp::routines
