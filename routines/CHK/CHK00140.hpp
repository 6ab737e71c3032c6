// Call path of the routine CHK00140.
#pragma once

namespace erp::routines {

inline constexpr char CHK00140[] = "PGMS\\CHK\\CHK00140.DLL";

}  // namespace erp::routines
