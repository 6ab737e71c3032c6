// Call path of the routine CBXP0020.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0020[] = "PGMS\\CBX\\CBXP0020.DLL";

}  // namespace erp::routines
