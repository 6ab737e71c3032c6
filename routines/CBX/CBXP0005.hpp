// Call path of the routine CBXP0005.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0005[] = "PGMS\\CBX\\CBXP0005.DLL";

}  // namespace erp::routines
