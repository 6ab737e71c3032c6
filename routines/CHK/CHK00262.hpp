// Call path of the routine CHK00262.
#pragma once

namespace erp::routines {

inline constexpr char CHK00262[] = "PGMS\\CHK\\CHK00262.DLL";

}  // namespace erp::routines
