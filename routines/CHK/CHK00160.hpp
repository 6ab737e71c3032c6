// Call path of the routine CHK00160.
#pragma once

namespace erp::routines {

inline constexpr char CHK00160[] = "PGMS\\CHK\\CHK00160.DLL";

}  // namespace erp::routines
