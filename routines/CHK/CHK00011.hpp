// Call path of the routine CHK00011.
#pragma once

namespace erp::routines {

inline constexpr char CHK00011[] = "PGMS\\CHK\\CHK00011.DLL";

}  // namespace erp::routines
