// Call path of the routine CHK00219.
#pragma once

namespace erp::routines {

inline constexpr char CHK00219[] = "PGMS\\CHK\\CHK00219.DLL";

}  // namespace erp::routines
