// Call path of the routine SLSV0004.
#pragma once

namespace erp::routines {

inline constexpr char SLSV0004[] = "PGMS\\SLS\\SLSV0004.DLL";

}  // namespace erp::routines
