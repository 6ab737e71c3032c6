// Call path of the routine STDR0023.
#pragma once

namespace erp::routines {

inline constexpr char STDR0023[] = "PGMS\\STDR0023.DLL";

}  // namespace erp::routines
