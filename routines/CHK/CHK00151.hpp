// Call path of the routine CHK00151.
#pragma once

namespace erp::routines {

inline constexpr char CHK00151[] = "PGMS\\CHK\\CHK00151.DLL";

}  // namespace erp::routines
