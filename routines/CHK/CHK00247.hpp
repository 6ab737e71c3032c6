// Call path of the routine CHK00247.
#pragma once

namespace erp::routines {

inline constexpr char CHK00247[] = "PGMS\\CHK\\CHK00247.DLL";

}  // namespace erp::routines
