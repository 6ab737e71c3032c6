// Call path of the routine CHK00248.
#pragma once

namespace erp::routines {

inline constexpr char CHK00248[] = "PGMS\\CHK\\CHK00248.DLL";

}  // namespace erp::routines
