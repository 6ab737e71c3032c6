// Call path of the routine CBXP0028.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0028[] = "PGMS\\CBX\\CBXP0028.DLL";

}  // namespace erp::routines
