// Call path of the routine CHK00014.
#pragma once

namespace erp::routines {

inline constexpr char CHK00014[] = "PGMS\\CHK\\CHK00014.DLL";

}  // namespace erp::routines
