// Call path of the routine CHK00139.
#pragma once

namespace erp::routines {

inline constexpr char CHK00139[] = "PGMS\\CHK\\CHK00139.DLL";

}  // namespace erp::routines
