// Call path of the routine CHK00053.
#pragma once

namespace erp::routines {

inline constexpr char CHK00053[] = "PGMS\\CHK\\CHK00053.DLL";

}  // namespace erp::routines
