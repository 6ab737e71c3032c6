// Call path of the routine STDR0021.
#pragma once

namespace erp::routines {

inline constexpr char STDR0021[] = "PGMS\\STDR0021.DLL";

}  // namespace erp::routines
