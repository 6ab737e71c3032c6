// Call path of the routine CBXP0018.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0018[] = "PGMS\\CBX\\CBXP0018.DLL";

}  // namespace erp::routines
