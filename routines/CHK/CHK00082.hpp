// Call path of the routine CHK00082.
#pragma once

namespace erp::routines {

inline constexpr char CHK00082[] = "PGMS\\CHK\\CHK00082.DLL";

}  // namespace erp::routines
