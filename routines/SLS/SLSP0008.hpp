// Call path of the routine SLSP0008.
#pragma once

namespace erp::routines {

inline constexpr char SLSP0008[] = "PGMS\\SLS\\SLSP0008.DLL";

}  // namespace erp::routines
