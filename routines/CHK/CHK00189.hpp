// Call path of the routine CHK00189.
#pragma once

namespace erp::routines {

inline constexpr char CHK00189[] = "PGMS\\CHK\\CHK00189.DLL";

}  // namespace erp::routines
