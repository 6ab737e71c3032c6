// Call path of the routine CHK00091.
#pragma once

namespace erp::routines {

inline constexpr char CHK00091[] = "PGMS\\CHK\\CHK00091.DLL";

}  // namespace erp::routines
