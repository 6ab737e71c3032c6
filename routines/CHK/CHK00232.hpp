// Call path of the routine CHK00232.
#pragma once

namespace erp::routines {

inline constexpr char CHK00232[] = "PGMS\\CHK\\CHK00232.DLL";

}  // namespace erp::routines
