// Call path of the routine CHK00175.
#pragma once

namespace erp::routines {

inline constexpr char CHK00175[] = "PGMS\\CHK\\CHK00175.DLL";

}  // namespace erp::routines
