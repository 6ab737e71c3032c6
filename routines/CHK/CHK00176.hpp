// Call path of the routine CHK00176.
#pragma once

namespace erp::routines {

inline constexpr char CHK00176[] = "PGMS\\CHK\\CHK00176.DLL";

}  // namespace erp::routines
