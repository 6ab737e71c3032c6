// Call path of the routine CHK00001.
#pragma once

namespace erp::routines {

inline constexpr char CHK00001[] = "PGMS\\CHK\\CHK00001.DLL";

}  // namespace erp::routines
