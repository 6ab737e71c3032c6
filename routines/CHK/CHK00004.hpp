// Call path of the routine CHK00004.
#pragma once

namespace erp::routines {

inline constexpr char CHK00004[] = "PGMS\\CHK\\CHK00004.DLL";

}  // namespace erp::routines
