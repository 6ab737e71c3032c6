// Call path of the routine CHK00149.
#pragma once

namespace erp::routines {

inline constexpr char CHK00149[] = "PGMS\\CHK\\CHK00149.DLL";

}  // namespace erp::routines
