// Call path of the routine CHK00205.
#pragma once

namespace erp::routines {

inline constexpr char CHK00205[] = "PGMS\\CHK\\CHK00205.DLL";

}  // namespace erp::routines
