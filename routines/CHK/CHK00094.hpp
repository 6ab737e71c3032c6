// Call path of the routine CHK00094.
#pragma once

namespace erp::routines {

inline constexpr char CHK00094[] = "PGMS\\CHK\\CHK00094.DLL";

}  // namespace erp::routines
