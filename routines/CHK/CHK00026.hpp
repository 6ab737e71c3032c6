// Call path of the routine CHK00026.
#pragma once

namespace erp::routines {

inline constexpr char CHK00026[] = "PGMS\\CHK\\CHK00026.DLL";

}  // namespace erp::routines
