// Call path of the routine CHK00217.
#pragma once

namespace erp::routines {

inline constexpr char CHK00217[] = "PGMS\\CHK\\CHK00217.DLL";

}  // namespace erp::routines
