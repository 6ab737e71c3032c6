// Call path of the routine CHK00032.
#pragma once

namespace erp::routines {

inline constexpr char CHK00032[] = "PGMS\\CHK\\CHK00032.DLL";

}  // namespace erp::routines
