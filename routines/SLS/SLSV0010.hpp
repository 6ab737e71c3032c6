// Call path of the routine SLSV0010.
#pragma once

namespace erp::routines {

inline constexpr char SLSV0010[] = "PGMS\\SLS\\SLSV0010.DLL";

}  // namespace erp::routines
