// Call path of the routine CHK00143.
#pragma once

namespace erp::routines {

inline constexpr char CHK00143[] = "PGMS\\CHK\\CHK00143.DLL";

}  // namespace erp::routines
