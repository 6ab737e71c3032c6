// Call path of the routine CBXP0025.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0025[] = "PGMS\\CBX\\CBXP0025.DLL";

}  // namespace erp::routines
