// Call path of the routine CHK00178.
#pragma once

namespace erp::routines {

inline constexpr char CHK00178[] = "PGMS\\CHK\\CHK00178.DLL";

}  // namespace erp::routines
