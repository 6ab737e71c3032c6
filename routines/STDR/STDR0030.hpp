// Call path of the routine STDR0030.
#pragma once

namespace erp::routines {

inline constexpr char STDR0030[] = "PGMS\\STDR0030.DLL";

}  // namespace erp::routines
