// Call path of the routine STDR0037.
#pragma once

namespace erp::routines {

inline constexpr char STDR0037[] = "PGMS\\STDR0037.DLL";

}  // namespace erp::routines
