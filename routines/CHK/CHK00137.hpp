// Call path of the routine CHK00137.
#pragma once

namespace erp::routines {

inline constexpr char CHK00137[] = "PGMS\\CHK\\CHK00137.DLL";

}  // namespace erp::routines
