// Call path of the routine CHK00249.
#pragma once

namespace erp::routines {

inline constexpr char CHK00249[] = "PGMS\\CHK\\CHK00249.DLL";

}  // namespace erp::routines
