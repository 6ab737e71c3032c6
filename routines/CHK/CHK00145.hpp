// Call path of the routine CHK00145.
#pragma once

namespace erp::routines {

inline constexpr char CHK00145[] = "PGMS\\CHK\\CHK00145.DLL";

}  // namespace erp::routines
