// Call path of the routine CHK00186.
#pragma once

namespace erp::routines {

inline constexpr char CHK00186[] = "PGMS\\CHK\\CHK00186.DLL";

}  // namespace erp::routines
