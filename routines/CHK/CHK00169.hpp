// Call path of the routine CHK00169.
#pragma once

namespace erp::routines {

inline constexpr char CHK00169[] = "PGMS\\CHK\\CHK00169.DLL";

}  // namespace erp::routines
