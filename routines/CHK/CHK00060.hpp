// Call path of the routine CHK00060.
#pragma once

namespace erp::routines {

inline constexpr char CHK00060[] = "PGMS\\CHK\\CHK00060.DLL";

}  // namespace erp::routines
