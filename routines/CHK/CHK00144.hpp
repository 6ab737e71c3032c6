// Call path of the routine CHK00144.
#pragma once

namespace erp::routines {

inline constexpr char CHK00144[] = "PGMS\\CHK\\CHK00144.DLL";

}  // namespace erp::routines
