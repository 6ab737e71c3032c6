// Call path of the routine CHK00241.
#pragma once

namespace erp::routines {

inline constexpr char CHK00241[] = "PGMS\\CHK\\CHK00241.DLL";

}  // namespace erp::routines
