// Call path of the routine CHK00148.
#pragma once

namespace erp::routines {

inline constexpr char CHK00148[] = "PGMS\\CHK\\CHK00148.DLL";

}  // namespace erp::routines
