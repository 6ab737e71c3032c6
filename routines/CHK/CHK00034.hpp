// Call path of the routine CHK00034.
#pragma once

namespace erp::routines {

inline constexpr char CHK00034[] = "PGMS\\CHK\\CHK00034.DLL";

}  // namespace erp::routines
