// Call path of the routine CBXP0003.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0003[] = "PGMS\\CBX\\CBXP0003.DLL";

}  // namespace erp::routines
