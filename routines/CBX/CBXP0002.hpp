// Call path of the routine CBXP0002.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0002[] = "PGMS\\CBX\\CBXP0002.DLL";

}  // namespace erp::routines
