// Call path of the routine CHK00254.
#pragma once

namespace erp::routines {

inline constexpr char CHK00254[] = "PGMS\\CHK\\CHK00254.DLL";

}  // namespace erp::routines
