// Call path of the routine CBXP0022.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0022[] = "PGMS\\CBX\\CBXP0022.DLL";

}  // namespace erp::routines
