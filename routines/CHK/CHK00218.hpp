// Call path of the routine CHK00218.
#pragma once

namespace erp::routines {

inline constexpr char CHK00218[] = "PGMS\\CHK\\CHK00218.DLL";

}  // namespace erp::routines
