// Call path of the routine CHK00042.
#pragma once

namespace erp::routines {

inline constexpr char CHK00042[] = "PGMS\\CHK\\CHK00042.DLL";

}  // namespace erp::routines
