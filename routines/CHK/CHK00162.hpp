// Call path of the routine CHK00162.
#pragma once

namespace erp::routines {

inline constexpr char CHK00162[] = "PGMS\\CHK\\CHK00162.DLL";

}  // namespace erp::routines
