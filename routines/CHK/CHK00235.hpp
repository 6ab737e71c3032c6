// Call path of the routine CHK00235.
#pragma once

namespace erp::routines {

inline constexpr char CHK00235[] = "PGMS\\CHK\\CHK00235.DLL";

}  // namespace erp::routines
