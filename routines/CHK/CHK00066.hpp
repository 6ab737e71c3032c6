// Call path of the routine CHK00066.
#pragma once

namespace erp::routines {

inline constexpr char CHK00066[] = "PGMS\\CHK\\CHK00066.DLL";

}  // namespace erp::routines
