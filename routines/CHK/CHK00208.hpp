// Call path of the routine CHK00208.
#pragma once

namespace erp::routines {

inline constexpr char CHK00208[] = "PGMS\\CHK\\CHK00208.DLL";

}  // namespace erp::routines
