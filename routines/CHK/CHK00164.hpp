// Call path of the routine CHK00164.
#pragma once

namespace erp::routines {

inline constexpr char CHK00164[] = "PGMS\\CHK\\CHK00164.DLL";

}  // namespace erp::routines
