// Call path of the routine CHK00083.
#pragma once

namespace erp::routines {

inline constexpr char CHK00083[] = "PGMS\\CHK\\CHK00083.DLL";

}  // namespace erp::routines
