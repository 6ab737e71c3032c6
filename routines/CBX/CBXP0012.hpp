// Call path of the routine CBXP0012.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0012[] = "PGMS\\CBX\\CBXP0012.DLL";

}  // namespace erp::routines
