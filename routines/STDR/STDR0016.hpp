// Call path of the routine STDR0016.
#pragma once

namespace erp::routines {

inline constexpr char STDR0016[] = "PGMS\\STDR0016.DLL";

}  // namespace erp::routines
