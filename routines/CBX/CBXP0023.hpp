// Call path of the routine CBXP0023.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0023[] = "PGMS\\CBX\\CBXP0023.DLL";

}  // namespace erp::routines
