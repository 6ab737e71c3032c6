// Call path of the routine STDR0035.
#pragma once

namespace erp::routines {

inline constexpr char STDR0035[] = "PGMS\\STDR0035.DLL";

}  // namespace erp::routines
