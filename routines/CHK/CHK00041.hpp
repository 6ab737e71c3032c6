// Call path of the routine CHK00041.
#pragma once

namespace erp::routines {

inline constexpr char CHK00041[] = "PGMS\\CHK\\CHK00041.DLL";

}  // namespace erp::routines
