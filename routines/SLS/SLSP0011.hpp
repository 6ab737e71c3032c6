// Call path of the routine SLSP0011.
#pragma once

namespace erp::routines {

inline constexpr char SLSP0011[] = "PGMS\\SLS\\SLSP0011.DLL";

}  // namespace erp::routines
