// Call path of the routine CHK00214.
#pragma once

namespace erp::routines {

inline constexpr char CHK00214[] = "PGMS\\CHK\\CHK00214.DLL";

}  // namespace erp::routines
