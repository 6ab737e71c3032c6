// Call path of the routine SLSP0009.
#pragma once

namespace erp::routines {

inline constexpr char SLSP0009[] = "PGMS\\SLS\\SLSP0009.DLL";

}  // namespace erp::routines
