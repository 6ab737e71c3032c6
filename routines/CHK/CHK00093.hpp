// Call path of the routine CHK00093.
#pragma once

namespace erp::routines {

inline constexpr char CHK00093[] = "PGMS\\CHK\\CHK00093.DLL";

}  // namespace erp::routines
