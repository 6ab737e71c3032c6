// Call path of the routine STDR0038.
#pragma once

namespace erp::routines {

inline constexpr char STDR0038[] = "PGMS\\STDR0038.DLL";

}  // namespace erp::routines
