// Call path of the routine CBXP0013.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0013[] = "PGMS\\CBX\\CBXP0013.DLL";

}  // namespace erp::routines
