// Call path of the routine CHK00260.
#pragma once

namespace erp::routines {

inline constexpr char CHK00260[] = "PGMS\\CHK\\CHK00260.DLL";

}  // namespace erp::routines
