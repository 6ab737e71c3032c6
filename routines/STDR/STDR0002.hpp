// Call path of the routine STDR0002.
#pragma once

namespace erp::routines {

inline constexpr char STDR0002[] = "PGMS\\STDR0002.DLL";

}  // namespace erp::routines
