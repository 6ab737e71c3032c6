// Call path of the routine STDR0028.
#pragma once

namespace erp::routines {

inline constexpr char STDR0028[] = "PGMS\\STDR0028.DLL";

}  // namespace erp::routines
