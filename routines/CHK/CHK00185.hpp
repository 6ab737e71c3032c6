// Call path of the routine CHK00185.
#pragma once

namespace erp::routines {

inline constexpr char CHK00185[] = "PGMS\\CHK\\CHK00185.DLL";

}  // namespace erp::routines
