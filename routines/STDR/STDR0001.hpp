// Call path of the routine STDR0001.
#pragma once

namespace erp::routines {

inline constexpr char STDR0001[] = "PGMS\\STDR0001.DLL";

}  // namespace erp::routines
