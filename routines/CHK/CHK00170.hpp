// Call path of the routine CHK00170.
#pragma once

namespace erp::routines {

inline constexpr char CHK00170[] = "PGMS\\CHK\\CHK00170.DLL";

}  // namespace erp::routines
