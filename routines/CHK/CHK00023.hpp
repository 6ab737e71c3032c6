// Call path of the routine CHK00023.
#pragma once

namespace erp::routines {

inline constexpr char CHK00023[] = "PGMS\\CHK\\CHK00023.DLL";

}  // namespace erp::routines
