// Call path of the routine CHK00108.
#pragma once

namespace erp::routines {

inline constexpr char CHK00108[] = "PGMS\\CHK\\CHK00108.DLL";

}  // namespace erp::routines
