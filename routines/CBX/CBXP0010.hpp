// Call path of the routine CBXP0010.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0010[] = "PGMS\\CBX\\CBXP0010.DLL";

}  // namespace erp::routines
