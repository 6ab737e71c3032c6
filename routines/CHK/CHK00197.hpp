// Call path of the routine CHK00197.
#pragma once

namespace erp::routines {

inline constexpr char CHK00197[] = "PGMS\\CHK\\CHK00197.DLL";

}  // namespace erp::routines
