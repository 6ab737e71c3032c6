// Call path of the routine CHK00167.
#pragma once

namespace erp::routines {

inline constexpr char CHK00167[] = "PGMS\\CHK\\CHK00167.DLL";

}  // namespace erp::routines
