// Call path of the routine CHK00215.
#pragma once

namespace erp::routines {

inline constexpr char CHK00215[] = "PGMS\\CHK\\CHK00215.DLL";

}  // namespace erp::routines
