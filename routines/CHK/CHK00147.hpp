// Call path of the routine CHK00147.
#pragma once

namespace erp::routines {

inline constexpr char CHK00147[] = "PGMS\\CHK\\CHK00147.DLL";

}  // namespace erp::routines
