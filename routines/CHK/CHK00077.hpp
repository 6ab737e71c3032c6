// Call path of the routine CHK00077.
#pragma once

namespace erp::routines {

inline constexpr char CHK00077[] = "PGMS\\CHK\\CHK00077.DLL";

}  // namespace erp::routines
