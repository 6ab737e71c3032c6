// Call path of the routine SLSV0006.
#pragma once

namespace erp::routines {

inline constexpr char SLSV0006[] = "PGMS\\SLS\\SLSV0006.DLL";

}  // namespace erp::routines
