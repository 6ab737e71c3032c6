// Call path of the routine CBXP0001.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0001[] = "PGMS\\CBX\\CBXP0001.DLL";

}  // namespace erp::routines
