// Call path of the routine CHK00016.
#pragma once

namespace erp::routines {

inline constexpr char CHK00016[] = "PGMS\\CHK\\CHK00016.DLL";

}  // namespace erp::routines
