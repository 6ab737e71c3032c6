// Call path of the routine CHK00097.
#pragma once

namespace erp::routines {

inline constexpr char CHK00097[] = "PGMS\\CHK\\CHK00097.DLL";

}  // namespace erp::routines
