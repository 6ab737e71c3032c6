// Call path of the routine SLSP0010.
#pragma once

namespace erp::routines {

inline constexpr char SLSP0010[] = "PGMS\\SLS\\SLSP0010.DLL";

}  // namespace erp::routines
