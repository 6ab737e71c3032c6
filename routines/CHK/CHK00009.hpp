// Call path of the routine CHK00009.
#pragma once

namespace erp::routines {

inline constexpr char CHK00009[] = "PGMS\\CHK\\CHK00009.DLL";

}  // namespace erp::routines
