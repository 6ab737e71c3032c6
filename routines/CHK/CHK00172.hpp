// Call path of the routine CHK00172.
#pragma once

namespace erp::routines {

inline constexpr char CHK00172[] = "PGMS\\CHK\\CHK00172.DLL";

}  // namespace erp::routines
