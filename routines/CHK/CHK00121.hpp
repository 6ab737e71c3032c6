// Call path of the routine CHK00121.
#pragma once

namespace erp::routines {

inline constexpr char CHK00121[] = "PGMS\\CHK\\CHK00121.DLL";

}  // namespace erp::routines
