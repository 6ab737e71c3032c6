// Call path of the routine CHK00109.
#pragma once

namespace erp::routines {

inline constexpr char CHK00109[] = "PGMS\\CHK\\CHK00109.DLL";

}  // namespace erp::routines
