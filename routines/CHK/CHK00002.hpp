// Call path of the routine CHK00002.
#pragma once

namespace erp::routines {

inline constexpr char CHK00002[] = "PGMS\\CHK\\CHK00002.DLL";

}  // namespace erp::routines
