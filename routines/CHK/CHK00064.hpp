// Call path of the routine CHK00064.
#pragma once

namespace erp::routines {

inline constexpr char CHK00064[] = "PGMS\\CHK\\CHK00064.DLL";

}  // namespace erp::routines
