// Call path of the routine STDR0027.
#pragma once

namespace erp::routines {

inline constexpr char STDR0027[] = "PGMS\\STDR0027.DLL";

}  // namespace erp::routines
