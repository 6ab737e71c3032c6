// Call path of the routine CBXP0009.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0009[] = "PGMS\\CBX\\CBXP0009.DLL";

}  // namespace erp::routines
