// Call path of the routine CBXP0016.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0016[] = "PGMS\\CBX\\CBXP0016.DLL";

}  // namespace erp::routines
