// Call path of the routine CHK00057.
#pragma once

namespace erp::routines {

inline constexpr char CHK00057[] = "PGMS\\CHK\\CHK00057.DLL";

}  // namespace erp::routines
