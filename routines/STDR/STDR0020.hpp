// Call path of the routine STDR0020.
#pragma once

namespace erp::routines {

inline constexpr char STDR0020[] = "PGMS\\STDR0020.DLL";

}  // namespace erp::routines
