// Call path of the routine CHK00040.
#pragma once

namespace erp::routines {

inline constexpr char CHK00040[] = "PGMS\\CHK\\CHK00040.DLL";

}  // namespace erp::routines
