// Call path of the routine STDR0017.
#pragma once

namespace erp::routines {

inline constexpr char STDR0017[] = "PGMS\\STDR0017.DLL";

}  // namespace erp::routines
