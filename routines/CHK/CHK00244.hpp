// Call path of the routine CHK00244.
#pragma once

namespace erp::routines {

inline constexpr char CHK00244[] = "PGMS\\CHK\\CHK00244.DLL";

}  // namespace erp::routines
