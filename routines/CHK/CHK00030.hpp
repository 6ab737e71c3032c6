// Call path of the routine CHK00030.
#pragma once

namespace erp::routines {

inline constexpr char CHK00030[] = "PGMS\\CHK\\CHK00030.DLL";

}  // namespace erp::routines
