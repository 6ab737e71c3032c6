// Call path of the routine CBXP0004.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0004[] = "PGMS\\CBX\\CBXP0004.DLL";

}  // namespace erp::routines
