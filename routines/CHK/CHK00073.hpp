// Call path of the routine CHK00073.
#pragma once

namespace erp::routines {

inline constexpr char CHK00073[] = "PGMS\\CHK\\CHK00073.DLL";

}  // namespace erp::routines
