// Call path of the routine CHK00105.
#pragma once

namespace erp::routines {

inline constexpr char CHK00105[] = "PGMS\\CHK\\CHK00105.DLL";

}  // namespace erp::routines
