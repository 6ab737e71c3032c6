// Call path of the routine CHK00084.
#pragma once

namespace erp::routines {

inline constexpr char CHK00084[] = "PGMS\\CHK\\CHK00084.DLL";

}  // namespace erp::routines
