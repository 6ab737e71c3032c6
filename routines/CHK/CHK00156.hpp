// Call path of the routine CHK00156.
#pragma once

namespace erp::routines {

inline constexpr char CHK00156[] = "PGMS\\CHK\\CHK00156.DLL";

}  // namespace erp::routines
