// Call path of the routine STDR0033.
#pragma once

namespace erp::routines {

inline constexpr char STDR0033[] = "PGMS\\STDR0033.DLL";

}  // namespace erp::routines
