// Call path of the routine CBXP0007.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0007[] = "PGMS\\CBX\\CBXP0007.DLL";

}  // namespace erp::routines
