// Call path of the routine CHK00168.
#pragma once

namespace erp::routines {

inline constexpr char CHK00168[] = "PGMS\\CHK\\CHK00168.DLL";

}  // namespace erp::routines
