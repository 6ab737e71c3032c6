// Call path of the routine CHK00211.
#pragma once

namespace erp::routines {

inline constexpr char CHK00211[] = "PGMS\\CHK\\CHK00211.DLL";

}  // namespace erp::routines
