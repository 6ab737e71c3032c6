// Call path of the routine CHK00076.
#pragma once

namespace erp::routines {

inline constexpr char CHK00076[] = "PGMS\\CHK\\CHK00076.DLL";

}  // namespace erp::routines
