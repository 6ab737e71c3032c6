// Call path of the routine CHK00029.
#pragma once

namespace erp::routines {

inline constexpr char CHK00029[] = "PGMS\\CHK\\CHK00029.DLL";

}  // namespace erp::routines
