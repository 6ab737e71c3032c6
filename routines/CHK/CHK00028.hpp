// Call path of the routine CHK00028.
#pragma once

namespace erp::routines {

inline constexpr char CHK00028[] = "PGMS\\CHK\\CHK00028.DLL";

}  // namespace erp::routines
