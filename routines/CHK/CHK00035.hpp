// Call path of the routine CHK00035.
#pragma once

namespace erp::routines {

inline constexpr char CHK00035[] = "PGMS\\CHK\\CHK00035.DLL";

}  // namespace erp::routines
