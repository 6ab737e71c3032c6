// Call path of the routine SLSI0007.
#pragma once

namespace erp::routines {

inline constexpr char SLSI0007[] = "PGMS\\SLS\\SLSI0007.DLL";

}  // namespace erp::routines
