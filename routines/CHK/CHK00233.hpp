// Call path of the routine CHK00233.
#pragma once

namespace erp::routines {

inline constexpr char CHK00233[] = "PGMS\\CHK\\CHK00233.DLL";

}  // namespace erp::routines
