// Call path of the routine CHK00209.
#pragma once

namespace erp::routines {

inline constexpr char CHK00209[] = "PGMS\\CHK\\CHK00209.DLL";

}  // namespace erp::routines
