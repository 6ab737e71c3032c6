// Call path of the routine CHK00153.
#pragma once

namespace erp::routines {

inline constexpr char CHK00153[] = "PGMS\\CHK\\CHK00153.DLL";

}  // namespace erp::routines
