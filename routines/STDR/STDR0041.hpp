// Call path of the routine STDR0041.
#pragma once

namespace erp::routines {

inline constexpr char STDR0041[] = "PGMS\\STDR0041.DLL";

}  // namespace erp::routines
