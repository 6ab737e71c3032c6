// Call path of the routine CHK00183.
#pragma once

namespace erp::routines {

inline constexpr char CHK00183[] = "PGMS\\CHK\\CHK00183.DLL";

}  // namespace erp::routines
