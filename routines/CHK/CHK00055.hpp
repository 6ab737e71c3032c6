// Call path of the routine CHK00055.
#pragma once

namespace erp::routines {

inline constexpr char CHK00055[] = "PGMS\\CHK\\CHK00055.DLL";

}  // namespace erp::routines
