// Call path of the routine CHK00069.
#pragma once

namespace erp::routines {

inline constexpr char CHK00069[] = "PGMS\\CHK\\CHK00069.DLL";

}  // namespace erp::routines
