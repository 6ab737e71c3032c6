// Call path of the routine CHK00236.
#pragma once

namespace erp::routines {

inline constexpr char CHK00236[] = "PGMS\\CHK\\CHK00236.DLL";

}  // namespace erp::routines
