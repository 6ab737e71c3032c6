// Call path of the routine STDR0043.
#pragma once

namespace erp::routines {

inline constexpr char STDR0043[] = "PGMS\\STDR0043.DLL";

}  // namespace erp::routines
