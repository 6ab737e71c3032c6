// Call path of the routine CHK00117.
#pragma once

namespace erp::routines {

inline constexpr char CHK00117[] = "PGMS\\CHK\\CHK00117.DLL";

}  // namespace erp::routines
