// Call path of the routine CHK00107.
#pragma once

namespace erp::routines {

inline constexpr char CHK00107[] = "PGMS\\CHK\\CHK00107.DLL";

}  // namespace erp::routines
