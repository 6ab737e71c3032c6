// Call path of the routine STDR0039.
#pragma once

namespace erp::routines {

inline constexpr char STDR0039[] = "PGMS\\STDR0039.DLL";

}  // namespace erp::routines
