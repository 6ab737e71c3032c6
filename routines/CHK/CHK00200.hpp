// Call path of the routine CHK00200.
#pragma once

namespace erp::routines {

inline constexpr char CHK00200[] = "PGMS\\CHK\\CHK00200.DLL";

}  // namespace erp::routines
