// Call path of the routine CHK00184.
#pragma once

namespace erp::routines {

inline constexpr char CHK00184[] = "PGMS\\CHK\\CHK00184.DLL";

}  // namespace erp::routines
