// Call path of the routine CHK00193.
#pragma once

namespace erp::routines {

inline constexpr char CHK00193[] = "PGMS\\CHK\\CHK00193.DLL";

}  // namespace erp::routines
