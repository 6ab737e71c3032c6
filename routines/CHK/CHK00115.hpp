// Call path of the routine CHK00115.
#pragma once

namespace erp::routines {

inline constexpr char CHK00115[] = "PGMS\\CHK\\CHK00115.DLL";

}  // namespace erp::routines
