// Call path of the routine CHK00123.
#pragma once

namespace erp::routines {

inline constexpr char CHK00123[] = "PGMS\\CHK\\CHK00123.DLL";

}  // namespace erp::routines
