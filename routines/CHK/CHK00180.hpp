// Call path of the routine CHK00180.
#pragma once

namespace erp::routines {

inline constexpr char CHK00180[] = "PGMS\\CHK\\CHK00180.DLL";

}  // namespace erp::routines
