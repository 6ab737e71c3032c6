// Call path of the routine CHK00081.
#pragma once

namespace erp::routines {

inline constexpr char CHK00081[] = "PGMS\\CHK\\CHK00081.DLL";

}  // namespace erp::routines
