// Call path of the routine CHK00025.
#pragma once

namespace erp::routines {

inline constexpr char CHK00025[] = "PGMS\\CHK\\CHK00025.DLL";

}  // namespace erp::routines
