// Call path of the routine CHK00237.
#pragma once

namespace erp::routines {

inline constexpr char CHK00237[] = "PGMS\\CHK\\CHK00237.DLL";

}  // namespace erp::routines
