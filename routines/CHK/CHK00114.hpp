// Call path of the routine CHK00114.
#pragma once

namespace erp::routines {

inline constexpr char CHK00114[] = "PGMS\\CHK\\CHK00114.DLL";

}  // namespace erp::routines
