// Call path of the routine CHK00216.
#pragma once

namespace erp::routines {

inline constexpr char CHK00216[] = "PGMS\\CHK\\CHK00216.DLL";

}  // namespace erp::routines
