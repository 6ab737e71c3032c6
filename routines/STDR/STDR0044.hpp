// Call path of the routine STDR0044.
#pragma once

namespace erp::routines {

inline constexpr char STDR0044[] = "PGMS\\STDR0044.DLL";

}  // namespace erp::routines
