// Call path of the routine CHK00199.
#pragma once

namespace erp::routines {

inline constexpr char CHK00199[] = "PGMS\\CHK\\CHK00199.DLL";

}  // namespace erp::routines
