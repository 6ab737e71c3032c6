// Call path of the routine CHK00102.
#pragma once

namespace erp::routines {

inline constexpr char CHK00102[] = "PGMS\\CHK\\CHK00102.DLL";

}  // namespace erp::routines
