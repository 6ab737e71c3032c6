// Call path of the routine CHK00146.
#pragma once

namespace erp::routines {

inline constexpr char CHK00146[] = "PGMS\\CHK\\CHK00146.DLL";

}  // namespace erp::routines
