// Call path of the routine CHK00013.
#pragma once

namespace erp::routines {

inline constexpr char CHK00013[] = "PGMS\\CHK\\CHK00013.DLL";

}  // namespace erp::routines
