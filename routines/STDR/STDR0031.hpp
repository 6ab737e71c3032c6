// Call path of the routine STDR0031.
#pragma once

namespace erp::routines {

inline constexpr char STDR0031[] = "PGMS\\STDR0031.DLL";

}  // namespace erp::routines
