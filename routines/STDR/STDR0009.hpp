// Call path of the routine STDR0009.
#pragma once

namespace erp::routines {

inline constexpr char STDR0009[] = "PGMS\\STDR0009.DLL";

}  // namespace erp::routines
