// Call path of the routine CHK00201.
#pragma once

namespace erp::routines {

inline constexpr char CHK00201[] = "PGMS\\CHK\\CHK00201.DLL";

}  // namespace erp::routines
