// Call path of the routine CHK00155.
#pragma once

namespace erp::routines {

inline constexpr char CHK00155[] = "PGMS\\CHK\\CHK00155.DLL";

}  // namespace erp::routines
