// Call path of the routine CHK00089.
#pragma once

namespace erp::routines {

inline constexpr char CHK00089[] = "PGMS\\CHK\\CHK00089.DLL";

}  // namespace erp::routines
