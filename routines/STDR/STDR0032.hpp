// Call path of the routine STDR0032.
#pragma once

namespace erp::routines {

inline constexpr char STDR0032[] = "PGMS\\STDR0032.DLL";

}  // namespace erp::routines
