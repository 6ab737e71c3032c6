// Call path of the routine CHK00196.
#pragma once

namespace erp::routines {

inline constexpr char CHK00196[] = "PGMS\\CHK\\CHK00196.DLL";

}  // namespace erp::routines
