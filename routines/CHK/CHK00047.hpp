// Call path of the routine CHK00047.
#pragma once

namespace erp::routines {

inline constexpr char CHK00047[] = "PGMS\\CHK\\CHK00047.DLL";

}  // namespace erp::routines
