// Call path of the routine SLSP0005.
#pragma once

namespace erp::routines {

inline constexpr char SLSP0005[] = "PGMS\\SLS\\SLSP0005.DLL";

}  // namespace erp::routines
