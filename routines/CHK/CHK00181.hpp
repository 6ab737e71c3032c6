// Call path of the routine CHK00181.
#pragma once

namespace erp::routines {

inline constexpr char CHK00181[] = "PGMS\\CHK\\CHK00181.DLL";

}  // namespace erp::routines
