// Call path of the routine CBXP0006.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0006[] = "PGMS\\CBX\\CBXP0006.DLL";

}  // namespace erp::routines
