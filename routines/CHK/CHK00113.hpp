// Call path of the routine CHK00113.
#pragma once

namespace erp::routines {

inline constexpr char CHK00113[] = "PGMS\\CHK\\CHK00113.DLL";

}  // namespace erp::routines
