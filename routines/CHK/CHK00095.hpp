// Call path of the routine CHK00095.
#pragma once

namespace erp::routines {

inline constexpr char CHK00095[] = "PGMS\\CHK\\CHK00095.DLL";

}  // namespace erp::routines
