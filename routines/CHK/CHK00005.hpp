// Call path of the routine CHK00005.
#pragma once

namespace erp::routines {

inline constexpr char CHK00005[] = "PGMS\\CHK\\CHK00005.DLL";

}  // namespace erp::routines
