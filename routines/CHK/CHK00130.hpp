// Call path of the routine CHK00130.
#pragma once

namespace erp::routines {

inline constexpr char CHK00130[] = "PGMS\\CHK\\CHK00130.DLL";

}  // namespace erp::routines
