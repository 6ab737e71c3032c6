// Call path of the routine CBXP0019.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0019[] = "PGMS\\CBX\\CBXP0019.DLL";

}  // namespace erp::routines
