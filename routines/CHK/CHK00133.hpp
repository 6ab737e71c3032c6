// Call path of the routine CHK00133.
#pragma once

namespace erp::routines {

inline constexpr char CHK00133[] = "PGMS\\CHK\\CHK00133.DLL";

}  // namespace erp::routines
