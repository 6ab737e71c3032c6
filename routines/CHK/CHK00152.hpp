// Call path of the routine CHK00152.
#pragma once

namespace erp::routines {

inline constexpr char CHK00152[] = "PGMS\\CHK\\CHK00152.DLL";

}  // namespace erp::routines
