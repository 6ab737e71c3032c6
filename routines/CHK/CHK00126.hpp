// Call path of the routine CHK00126.
#pragma once

namespace erp::routines {

inline constexpr char CHK00126[] = "PGMS\\CHK\\CHK00126.DLL";

}  // namespace erp::routines
