// Call path of the routine CHK00228.
#pragma once

namespace erp::routines {

inline constexpr char CHK00228[] = "PGMS\\CHK\\CHK00228.DLL";

}  // namespace erp::routines
