// Call path of the routine CHK00195.
#pragma once

namespace erp::routines {

inline constexpr char CHK00195[] = "PGMS\\CHK\\CHK00195.DLL";

}  // namespace erp::routines
