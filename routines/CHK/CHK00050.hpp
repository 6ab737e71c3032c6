// Call path of the routine CHK00050.
#pragma once

namespace erp::routines {

inline constexpr char CHK00050[] = "PGMS\\CHK\\CHK00050.DLL";

}  // namespace erp::routines
