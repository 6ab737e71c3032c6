// Call path of the routine CHK00074.
#pragma once

namespace erp::routines {

inline constexpr char CHK00074[] = "PGMS\\CHK\\CHK00074.DLL";

}  // namespace erp::routines
