// Call path of the routine CHK00037.
#pragma once

namespace erp::routines {

inline constexpr char CHK00037[] = "PGMS\\CHK\\CHK00037.DLL";

}  // namespace erp::routines
