// Call path of the routine CHK00259.
#pragma once

namespace erp::routines {

inline constexpr char CHK00259[] = "PGMS\\CHK\\CHK00259.DLL";

}  // namespace erp::routines
