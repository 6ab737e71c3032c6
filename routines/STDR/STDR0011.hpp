// Call path of the routine STDR0011.
#pragma once

namespace erp::routines {

inline constexpr char STDR0011[] = "PGMS\\STDR0011.DLL";

}  // namespace erp::routines
