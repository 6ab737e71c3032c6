// Call path of the routine CHK00122.
#pragma once

namespace erp::routines {

inline constexpr char CHK00122[] = "PGMS\\CHK\\CHK00122.DLL";

}  // namespace erp::routines
