// Call path of the routine CHK00018.
#pragma once

namespace erp::routines {

inline constexpr char CHK00018[] = "PGMS\\CHK\\CHK00018.DLL";

}  // namespace erp::routines
