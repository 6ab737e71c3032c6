// Call path of the routine CHK00079.
#pragma once

namespace erp::routines {

inline constexpr char CHK00079[] = "PGMS\\CHK\\CHK00079.DLL";

}  // namespace erp::routines
