// Call path of the routine CHK00187.
#pragma once

namespace erp::routines {

inline constexpr char CHK00187[] = "PGMS\\CHK\\CHK00187.DLL";

}  // namespace erp::routines
