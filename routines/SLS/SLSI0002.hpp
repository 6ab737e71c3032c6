// Call path of the routine SLSI0002.
#pragma once

namespace erp::routines {

inline constexpr char SLSI0002[] = "PGMS\\SLS\\SLSI0002.DLL";

}  // namespace erp::routines
