// Call path of the routine CHK00007.
#pragma once

namespace erp::routines {

inline constexpr char CHK00007[] = "PGMS\\CHK\\CHK00007.DLL";

}  // namespace erp::routines
