// Call path of the routine CHK00078.
#pragma once

namespace erp::routines {

inline constexpr char CHK00078[] = "PGMS\\CHK\\CHK00078.DLL";

}  // namespace erp::routines
