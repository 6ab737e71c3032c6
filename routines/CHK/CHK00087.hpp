// Call path of the routine CHK00087.
#pragma once

namespace erp::routines {

inline constexpr char CHK00087[] = "PGMS\\CHK\\CHK00087.DLL";

}  // namespace erp::routines
