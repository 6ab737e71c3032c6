// Call path of the routine CHK00245.
#pragma once

namespace erp::routines {

inline constexpr char CHK00245[] = "PGMS\\CHK\\CHK00245.DLL";

}  // namespace erp::routines
