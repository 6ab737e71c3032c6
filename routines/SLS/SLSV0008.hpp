// Call path of the routine SLSV0008.
#pragma once

namespace erp::routines {

inline constexpr char SLSV0008[] = "PGMS\\SLS\\SLSV0008.DLL";

}  // namespace erp::routines
