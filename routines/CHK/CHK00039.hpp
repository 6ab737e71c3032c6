// Call path of the routine CHK00039.
#pragma once

namespace erp::routines {

inline constexpr char CHK00039[] = "PGMS\\CHK\\CHK00039.DLL";

}  // namespace erp::routines
