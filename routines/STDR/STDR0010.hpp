// Call path of the routine STDR0010.
#pragma once

namespace erp::routines {

inline constexpr char STDR0010[] = "PGMS\\STDR0010.DLL";

}  // namespace erp::routines
