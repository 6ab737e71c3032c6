// Call path of the routine CHK00003.
#pragma once

namespace erp::routines {

inline constexpr char CHK00003[] = "PGMS\\CHK\\CHK00003.DLL";

}  // namespace erp::routines
