// Call path of the routine CHK00240.
#pragma once

namespace erp::routines {

inline constexpr char CHK00240[] = "PGMS\\CHK\\CHK00240.DLL";

}  // namespace erp::routines
