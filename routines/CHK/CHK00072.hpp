// Call path of the routine CHK00072.
#pragma once

namespace erp::routines {

inline constexpr char CHK00072[] = "PGMS\\CHK\\CHK00072.DLL";

}  // namespace erp::routines
