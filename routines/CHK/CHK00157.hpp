// Call path of the routine CHK00157.
#pragma once

namespace erp::routines {

inline constexpr char CHK00157[] = "PGMS\\CHK\\CHK00157.DLL";

}  // namespace erp::routines
