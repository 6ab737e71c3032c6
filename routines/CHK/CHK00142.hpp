// Call path of the routine CHK00142.
#pragma once

namespace erp::routines {

inline constexpr char CHK00142[] = "PGMS\\CHK\\CHK00142.DLL";

}  // namespace erp::routines
