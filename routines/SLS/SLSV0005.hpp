// Call path of the routine SLSV0005.
#pragma once

namespace erp::routines {

inline constexpr char SLSV0005[] = "PGMS\\SLS\\SLSV0005.DLL";

}  // namespace erp::routines
