// Call path of the routine CHK00100.
#pragma once

namespace erp::routines {

inline constexpr char CHK00100[] = "PGMS\\CHK\\CHK00100.DLL";

}  // namespace erp::routines
