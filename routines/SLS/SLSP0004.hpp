// Call path of the routine SLSP0004.
#pragma once

namespace erp::routines {

inline constexpr char SLSP0004[] = "PGMS\\SLS\\SLSP0004.DLL";

}  // namespace erp::routines
