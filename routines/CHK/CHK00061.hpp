// Call path of the routine CHK00061.
#pragma once

namespace erp::routines {

inline constexpr char CHK00061[] = "PGMS\\CHK\\CHK00061.DLL";

}  // namespace erp::routines
