// Call path of the routine STDR0014.
#pragma once

namespace erp::routines {

inline constexpr char STDR0014[] = "PGMS\\STDR0014.DLL";

}  // namespace erp::routines
