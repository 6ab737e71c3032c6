// Call path of the routine CBXP0014.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0014[] = "PGMS\\CBX\\CBXP0014.DLL";

}  // namespace erp::routines
