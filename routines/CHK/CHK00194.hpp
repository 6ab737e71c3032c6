// Call path of the routine CHK00194.
#pragma once

namespace erp::routines {

inline constexpr char CHK00194[] = "PGMS\\CHK\\CHK00194.DLL";

}  // namespace erp::routines
