// Call path of the routine CHK00128.
#pragma once

namespace erp::routines {

inline constexpr char CHK00128[] = "PGMS\\CHK\\CHK00128.DLL";

}  // namespace erp::routines
