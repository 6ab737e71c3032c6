// Call path of the routine CHK00098.
#pragma once

namespace erp::routines {

inline constexpr char CHK00098[] = "PGMS\\CHK\\CHK00098.DLL";

}  // namespace erp::routines
