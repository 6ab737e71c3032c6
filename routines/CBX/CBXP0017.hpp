// Call path of the routine CBXP0017.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0017[] = "PGMS\\CBX\\CBXP0017.DLL";

}  // namespace erp::routines
