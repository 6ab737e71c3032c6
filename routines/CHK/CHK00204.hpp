// Call path of the routine CHK00204.
#pragma once

namespace erp::routines {

inline constexpr char CHK00204[] = "PGMS\\CHK\\CHK00204.DLL";

}  // namespace erp::routines
