// Call path of the routine CHK00239.
#pragma once

namespace erp::routines {

inline constexpr char CHK00239[] = "PGMS\\CHK\\CHK00239.DLL";

}  // namespace erp::routines
