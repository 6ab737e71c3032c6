// Call path of the routine CHK00022.
#pragma once

namespace erp::routines {

inline constexpr char CHK00022[] = "PGMS\\CHK\\CHK00022.DLL";

}  // namespace erp::routines
