// Call path of the routine STDR0003.
#pragma once

namespace erp::routines {

inline constexpr char STDR0003[] = "PGMS\\STDR0003.DLL";

}  // namespace erp::routines
