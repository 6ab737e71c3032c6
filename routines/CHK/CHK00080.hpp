// Call path of the routine CHK00080.
#pragma once

namespace erp::routines {

inline constexpr char CHK00080[] = "PGMS\\CHK\\CHK00080.DLL";

}  // namespace erp::routines
