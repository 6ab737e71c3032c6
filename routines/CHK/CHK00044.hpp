// Call path of the routine CHK00044.
#pragma once

namespace erp::routines {

inline constexpr char CHK00044[] = "PGMS\\CHK\\CHK00044.DLL";

}  // namespace erp::routines
