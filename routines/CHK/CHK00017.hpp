// Call path of the routine CHK00017.
#pragma once

namespace erp::routines {

inline constexpr char CHK00017[] = "PGMS\\CHK\\CHK00017.DLL";

}  // namespace erp::routines
