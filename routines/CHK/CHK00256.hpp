// Call path of the routine CHK00256.
#pragma once

namespace erp::routines {

inline constexpr char CHK00256[] = "PGMS\\CHK\\CHK00256.DLL";

}  // namespace erp::routines
