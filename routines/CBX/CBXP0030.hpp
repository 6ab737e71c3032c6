// Call path of the routine CBXP0030.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0030[] = "PGMS\\CBX\\CBXP0030.DLL";

}  // namespace erp::routines
