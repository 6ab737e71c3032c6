// Call path of the routine STDR0034.
#pragma once

namespace erp::routines {

inline constexpr char STDR0034[] = "PGMS\\STDR0034.DLL";

}  // namespace erp::routines
