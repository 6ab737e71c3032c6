// Call path of the routine STDR0008.
#pragma once

namespace erp::routines {

inline constexpr char STDR0008[] = "PGMS\\STDR0008.DLL";

}  // namespace erp::routines
