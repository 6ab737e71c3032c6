// Call path of the routine CHK00119.
#pragma once

namespace erp::routines {

inline constexpr char CHK00119[] = "PGMS\\CHK\\CHK00119.DLL";

}  // namespace erp::routines
