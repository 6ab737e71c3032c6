// Call path of the routine CHK00202.
#pragma once

namespace erp::routines {

inline constexpr char CHK00202[] = "PGMS\\CHK\\CHK00202.DLL";

}  // namespace erp::routines
