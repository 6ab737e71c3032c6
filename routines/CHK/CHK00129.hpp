// Call path of the routine CHK00129.
#pragma once

namespace erp::routines {

inline constexpr char CHK00129[] = "PGMS\\CHK\\CHK00129.DLL";

}  // namespace erp::routines
