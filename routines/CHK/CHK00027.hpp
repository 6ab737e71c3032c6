// Call path of the routine CHK00027.
#pragma once

namespace erp::routines {

inline constexpr char CHK00027[] = "PGMS\\CHK\\CHK00027.DLL";

}  // namespace erp::routines
