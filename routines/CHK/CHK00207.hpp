// Call path of the routine CHK00207.
#pragma once

namespace erp::routines {

inline constexpr char CHK00207[] = "PGMS\\CHK\\CHK00207.DLL";

}  // namespace erp::routines
