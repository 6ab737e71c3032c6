// Call path of the routine SLSP0006.
#pragma once

namespace erp::routines {

inline constexpr char SLSP0006[] = "PGMS\\SLS\\SLSP0006.DLL";

}  // namespace erp::routines
