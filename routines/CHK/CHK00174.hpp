// Call path of the routine CHK00174.
#pragma once

namespace erp::routines {

inline constexpr char CHK00174[] = "PGMS\\CHK\\CHK00174.DLL";

}  // namespace erp::routines
