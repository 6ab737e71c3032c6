// Call path of the routine CHK00226.
#pragma once

namespace erp::routines {

inline constexpr char CHK00226[] = "PGMS\\CHK\\CHK00226.DLL";

}  // namespace erp::routines
