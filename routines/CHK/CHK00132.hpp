// Call path of the routine CHK00132.
#pragma once

namespace erp::routines {

inline constexpr char CHK00132[] = "PGMS\\CHK\\CHK00132.DLL";

}  // namespace erp::routines
