// Call path of the routine CHK00067.
#pragma once

namespace erp::routines {

inline constexpr char CHK00067[] = "PGMS\\CHK\\CHK00067.DLL";

}  // namespace erp::routines
