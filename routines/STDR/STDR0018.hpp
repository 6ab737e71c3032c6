// Call path of the routine STDR0018.
#pragma once

namespace erp::routines {

inline constexpr char STDR0018[] = "PGMS\\STDR0018.DLL";

}  // namespace erp::routines
