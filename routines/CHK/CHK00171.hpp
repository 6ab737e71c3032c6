// Call path of the routine CHK00171.
#pragma once

namespace erp::routines {

inline constexpr char CHK00171[] = "PGMS\\CHK\\CHK00171.DLL";

}  // namespace erp::routines
