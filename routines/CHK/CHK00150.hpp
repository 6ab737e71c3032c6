// Call path of the routine CHK00150.
#pragma once

namespace erp::routines {

inline constexpr char CHK00150[] = "PGMS\\CHK\\CHK00150.DLL";

}  // namespace erp::routines
