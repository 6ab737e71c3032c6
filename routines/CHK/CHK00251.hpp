// Call path of the routine CHK00251.
#pragma once

namespace erp::routines {

inline constexpr char CHK00251[] = "PGMS\\CHK\\CHK00251.DLL";

}  // namespace erp::routines
