// Call path of the routine CHK00210.
#pragma once

namespace erp::routines {

inline constexpr char CHK00210[] = "PGMS\\CHK\\CHK00210.DLL";

}  // namespace erp::routines
