// Call path of the routine CHK00045.
#pragma once

namespace erp::routines {

inline constexpr char CHK00045[] = "PGMS\\CHK\\CHK00045.DLL";

}  // namespace erp::routines
