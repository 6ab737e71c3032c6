// Call path of the routine CHK00062.
#pragma once

namespace erp::routines {

inline constexpr char CHK00062[] = "PGMS\\CHK\\CHK00062.DLL";

}  // namespace erp::routines
