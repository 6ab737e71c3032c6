// Call path of the routine CBXP0015.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0015[] = "PGMS\\CBX\\CBXP0015.DLL";

}  // namespace erp::routines
