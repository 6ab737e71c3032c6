// Call path of the routine CHK00099.
#pragma once

namespace erp::routines {

inline constexpr char CHK00099[] = "PGMS\\CHK\\CHK00099.DLL";

}  // namespace erp::routines
