// Call path of the routine SLSP0012.
#pragma once

namespace erp::routines {

inline constexpr char SLSP0012[] = "PGMS\\SLS\\SLSP0012.DLL";

}  // namespace erp::routines
