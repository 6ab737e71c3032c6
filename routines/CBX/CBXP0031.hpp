// Call path of the routine CBXP0031.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0031[] = "PGMS\\CBX\\CBXP0031.DLL";

}  // namespace erp::routines
