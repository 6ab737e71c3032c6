// Call path of the routine CHK00258.
#pragma once

namespace erp::routines {

inline constexpr char CHK00258[] = "PGMS\\CHK\\CHK00258.DLL";

}  // namespace erp::routines
