// Call path of the routine CHK00198.
#pragma once

namespace erp::routines {

inline constexpr char CHK00198[] = "PGMS\\CHK\\CHK00198.DLL";

}  // namespace erp::routines
