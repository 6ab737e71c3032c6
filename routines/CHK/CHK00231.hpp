// Call path of the routine CHK00231.
#pragma once

namespace erp::routines {

inline constexpr char CHK00231[] = "PGMS\\CHK\\CHK00231.DLL";

}  // namespace erp::routines
