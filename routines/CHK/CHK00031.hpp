// Call path of the routine CHK00031.
#pragma once

namespace erp::routines {

inline constexpr char CHK00031[] = "PGMS\\CHK\\CHK00031.DLL";

}  // namespace erp::routines
