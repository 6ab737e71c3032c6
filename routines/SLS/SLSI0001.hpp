// Call path of the routine SLSI0001.
#pragma once

namespace erp::routines {

inline constexpr char SLSI0001[] = "PGMS\\SLS\\SLSI0001.DLL";

}  // namespace erp::routines
