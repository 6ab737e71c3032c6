// Call path of the routine SLSV0009.
#pragma once

namespace erp::routines {

inline constexpr char SLSV0009[] = "PGMS\\SLS\\SLSV0009.DLL";

}  // namespace erp::routines
