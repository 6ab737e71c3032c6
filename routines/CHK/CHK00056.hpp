// Call path of the routine CHK00056.
#pragma once

namespace erp::routines {

inline constexpr char CHK00056[] = "PGMS\\CHK\\CHK00056.DLL";

}  // namespace erp::routines
