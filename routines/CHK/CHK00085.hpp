// Call path of the routine CHK00085.
#pragma once

namespace erp::routines {

inline constexpr char CHK00085[] = "PGMS\\CHK\\CHK00085.DLL";

}  // namespace erp::routines
