// Call path of the routine CHK00243.
#pragma once

namespace erp::routines {

inline constexpr char CHK00243[] = "PGMS\\CHK\\CHK00243.DLL";

}  // namespace erp::routines
