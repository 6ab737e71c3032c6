// Call path of the routine STDR0029.
#pragma once

namespace erp::routines {

inline constexpr char STDR0029[] = "PGMS\\STDR0029.DLL";

}  // namespace erp::routines
