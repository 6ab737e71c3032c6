// Call path of the routine STDR0013.
#pragma once

namespace erp::routines {

inline constexpr char STDR0013[] = "PGMS\\STDR0013.DLL";

}  // namespace erp::routines
