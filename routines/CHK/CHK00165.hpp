// Call path of the routine CHK00165.
#pragma once

namespace erp::routines {

inline constexpr char CHK00165[] = "PGMS\\CHK\\CHK00165.DLL";

}  // namespace erp::routines
