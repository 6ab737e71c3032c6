// Call path of the routine CHK00012.
#pragma once

namespace erp::routines {

inline constexpr char CHK00012[] = "PGMS\\CHK\\CHK00012.DLL";

}  // namespace erp::routines
