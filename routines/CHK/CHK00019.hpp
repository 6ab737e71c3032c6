// Call path of the routine CHK00019.
#pragma once

namespace erp::routines {

inline constexpr char CHK00019[] = "PGMS\\CHK\\CHK00019.DLL";

}  // namespace erp::routines
