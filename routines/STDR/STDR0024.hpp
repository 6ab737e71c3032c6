// Call path of the routine STDR0024.
#pragma once

namespace erp::routines {

inline constexpr char STDR0024[] = "PGMS\\STDR0024.DLL";

}  // namespace erp::routines
