// Call path of the routine CHK00136.
#pragma once

namespace erp::routines {

inline constexpr char CHK00136[] = "PGMS\\CHK\\CHK00136.DLL";

}  // namespace erp::routines
