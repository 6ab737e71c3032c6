// Call path of the routine CBXP0029.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0029[] = "PGMS\\CBX\\CBXP0029.DLL";

}  // namespace erp::routines
