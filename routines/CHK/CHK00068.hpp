// Call path of the routine CHK00068.
#pragma once

namespace erp::routines {

inline constexpr char CHK00068[] = "PGMS\\CHK\\CHK00068.DLL";

}  // namespace erp::routines
