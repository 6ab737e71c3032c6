// Call path of the routine STDR0012.
#pragma once

namespace erp::routines {

inline constexpr char STDR0012[] = "PGMS\\STDR0012.DLL";

}  // namespace erp::routines
