// Call path of the routine CHK00179.
#pragma once

namespace erp::routines {

inline constexpr char CHK00179[] = "PGMS\\CHK\\CHK00179.DLL";

}  // namespace erp::routines
