// Call path of the routine CHK00125.
#pragma once

namespace erp::routines {

inline constexpr char CHK00125[] = "PGMS\\CHK\\CHK00125.DLL";

}  // namespace erp::routines
