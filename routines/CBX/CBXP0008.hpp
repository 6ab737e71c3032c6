// Call path of the routine CBXP0008.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0008[] = "PGMS\\CBX\\CBXP0008.DLL";

}  // namespace erp::routines
