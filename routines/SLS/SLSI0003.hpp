// Call path of the routine SLSI0003.
#pragma once

namespace erp::routines {

inline constexpr char SLSI0003[] = "PGMS\\SLS\\SLSI0003.DLL";

}  // namespace erp::routines
