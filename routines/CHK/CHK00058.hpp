// Call path of the routine CHK00058.
#pragma once

namespace erp::routines {

inline constexpr char CHK00058[] = "PGMS\\CHK\\CHK00058.DLL";

}  // namespace erp::routines
