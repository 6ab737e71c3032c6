// Call path of the routine CHK00242.
#pragma once

namespace erp::routines {

inline constexpr char CHK00242[] = "PGMS\\CHK\\CHK00242.DLL";

}  // namespace erp::routines
