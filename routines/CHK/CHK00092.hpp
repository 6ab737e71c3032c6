// Call path of the routine CHK00092.
#pragma once

namespace erp::routines {

inline constexpr char CHK00092[] = "PGMS\\CHK\\CHK00092.DLL";

}  // namespace erp::routines
