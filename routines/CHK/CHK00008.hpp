// Call path of the routine CHK00008.
#pragma once

namespace erp::routines {

inline constexpr char CHK00008[] = "PGMS\\CHK\\CHK00008.DLL";

}  // namespace erp::routines
