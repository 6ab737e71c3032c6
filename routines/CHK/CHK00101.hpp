// Call path of the routine CHK00101.
#pragma once

namespace erp::routines {

inline constexpr char CHK00101[] = "PGMS\\CHK\\CHK00101.DLL";

}  // namespace erp::routines
