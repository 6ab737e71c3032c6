// Call path of the routine CHK00015.
#pragma once

namespace erp::routines {

inline constexpr char CHK00015[] = "PGMS\\CHK\\CHK00015.DLL";

}  // namespace erp::routines
