// Call path of the routine CBXP0024.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0024[] = "PGMS\\CBX\\CBXP0024.DLL";

}  // namespace erp::routines
