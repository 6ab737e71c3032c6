// Call path of the routine CHK00033.
#pragma once

namespace erp::routines {

inline constexpr char CHK00033[] = "PGMS\\CHK\\CHK00033.DLL";

}  // namespace erp::routines
