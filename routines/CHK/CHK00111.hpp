// Call path of the routine CHK00111.
#pragma once

namespace erp::routines {

inline constexpr char CHK00111[] = "PGMS\\CHK\\CHK00111.DLL";

}  // namespace erp::routines
