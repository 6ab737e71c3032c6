// Call path of the routine CHK00246.
#pragma once

namespace erp::routines {

inline constexpr char CHK00246[] = "PGMS\\CHK\\CHK00246.DLL";

}  // namespace erp::routines
