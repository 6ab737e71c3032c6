// Call path of the routine CHK00227.
#pragma once

namespace erp::routines {

inline constexpr char CHK00227[] = "PGMS\\CHK\\CHK00227.DLL";

}  // namespace erp::routines
