// Call path of the routine CHK00054.
#pragma once

namespace erp::routines {

inline constexpr char CHK00054[] = "PGMS\\CHK\\CHK00054.DLL";

}  // namespace erp::routines
