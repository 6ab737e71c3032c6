// Call path of the routine STDR0040.
#pragma once

namespace erp::routines {

inline constexpr char STDR0040[] = "PGMS\\STDR0040.DLL";

}  // namespace erp::routines
