// Call path of the routine CHK00070.
#pragma once

namespace erp::routines {

inline constexpr char CHK00070[] = "PGMS\\CHK\\CHK00070.DLL";

}  // namespace erp::routines
