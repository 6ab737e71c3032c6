// Call path of the routine CHK00188.
#pragma once

namespace erp::routines {

inline constexpr char CHK00188[] = "PGMS\\CHK\\CHK00188.DLL";

}  // namespace erp::routines
