// Call path of the routine CHK00038.
#pragma once

namespace erp::routines {

inline constexpr char CHK00038[] = "PGMS\\CHK\\CHK00038.DLL";

}  // namespace erp::routines
