// Call path of the routine CBXP0021.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0021[] = "PGMS\\CBX\\CBXP0021.DLL";

}  // namespace erp::routines
