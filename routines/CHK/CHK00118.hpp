// Call path of the routine CHK00118.
#pragma once

namespace erp::routines {

inline constexpr char CHK00118[] = "PGMS\\CHK\\CHK00118.DLL";

}  // namespace erp::routines
