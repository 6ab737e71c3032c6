// Call path of the routine CHK00112.
#pragma once

namespace erp::routines {

inline constexpr char CHK00112[] = "PGMS\\CHK\\CHK00112.DLL";

}  // namespace erp::routines
