// Call path of the routine CHK00203.
#pragma once

namespace erp::routines {

inline constexpr char CHK00203[] = "PGMS\\CHK\\CHK00203.DLL";

}  // namespace erp::routines
