// Call path of the routine CHK00230.
#pragma once

namespace erp::routines {

inline constexpr char CHK00230[] = "PGMS\\CHK\\CHK00230.DLL";

}  // namespace erp::routines
