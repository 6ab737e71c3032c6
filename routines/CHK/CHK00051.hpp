// Call path of the routine CHK00051.
#pragma once

namespace erp::routines {

inline constexpr char CHK00051[] = "PGMS\\CHK\\CHK00051.DLL";

}  // namespace erp::routines
