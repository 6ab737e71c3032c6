// Call path of the routine CHK00166.
#pragma once

namespace erp::routines {

inline constexpr char CHK00166[] = "PGMS\\CHK\\CHK00166.DLL";

}  // namespace erp::routines
