// Call path of the routine CHK00071.
#pragma once

namespace erp::routines {

inline constexpr char CHK00071[] = "PGMS\\CHK\\CHK00071.DLL";

}  // namespace erp::routines
