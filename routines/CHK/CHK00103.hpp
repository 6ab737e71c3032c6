// Call path of the routine CHK00103.
#pragma once

namespace erp::routines {

inline constexpr char CHK00103[] = "PGMS\\CHK\\CHK00103.DLL";

}  // namespace erp::routines
