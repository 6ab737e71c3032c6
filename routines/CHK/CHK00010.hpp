// Call path of the routine CHK00010.
#pragma once

namespace erp::routines {

inline constexpr char CHK00010[] = "PGMS\\CHK\\CHK00010.DLL";

}  // namespace erp::routines
