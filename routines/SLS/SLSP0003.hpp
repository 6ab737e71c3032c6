// Call path of the routine SLSP0003.
#pragma once

namespace erp::routines {

inline constexpr char SLSP0003[] = "PGMS\\SLS\\SLSP0003.DLL";

}  // namespace erp::routines
