// Call path of the routine CHK00161.
#pragma once

namespace erp::routines {

inline constexpr char CHK00161[] = "PGMS\\CHK\\CHK00161.DLL";

}  // namespace erp::routines
