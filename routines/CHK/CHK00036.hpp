// Call path of the routine CHK00036.
#pragma once

namespace erp::routines {

inline constexpr char CHK00036[] = "PGMS\\CHK\\CHK00036.DLL";

}  // namespace erp::routines
