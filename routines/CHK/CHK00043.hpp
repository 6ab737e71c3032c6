// Call path of the routine CHK00043.
#pragma once

namespace erp::routines {

inline constexpr char CHK00043[] = "PGMS\\CHK\\CHK00043.DLL";

}  // namespace erp::routines
