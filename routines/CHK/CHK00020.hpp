// Call path of the routine CHK00020.
#pragma once

namespace erp::routines {

inline constexpr char CHK00020[] = "PGMS\\CHK\\CHK00020.DLL";

}  // namespace erp::routines
