// Call path of the routine CHK00086.
#pragma once

namespace erp::routines {

inline constexpr char CHK00086[] = "PGMS\\CHK\\CHK00086.DLL";

}  // namespace erp::routines
