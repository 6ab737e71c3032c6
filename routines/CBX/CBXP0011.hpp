// Call path of the routine CBXP0011.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0011[] = "PGMS\\CBX\\CBXP0011.DLL";

}  // namespace erp::routines
