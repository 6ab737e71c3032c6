// Call path of the routine CHK00046.
#pragma once

namespace erp::routines {

inline constexpr char CHK00046[] = "PGMS\\CHK\\CHK00046.DLL";

}  // namespace erp::routines
