// Call path of the routine CHK00213.
#pragma once

namespace erp::routines {

inline constexpr char CHK00213[] = "PGMS\\CHK\\CHK00213.DLL";

}  // namespace erp::routines
