// Call path of the routine CHK00135.
#pragma once

namespace erp::routines {

inline constexpr char CHK00135[] = "PGMS\\CHK\\CHK00135.DLL";

}  // namespace erp::routines
