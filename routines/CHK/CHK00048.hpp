// Call path of the routine CHK00048.
#pragma once

namespace erp::routines {

inline constexpr char CHK00048[] = "PGMS\\CHK\\CHK00048.DLL";

}  // namespace erp::routines
