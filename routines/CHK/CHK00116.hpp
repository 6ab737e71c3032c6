// Call path of the routine CHK00116.
#pragma once

namespace erp::routines {

inline constexpr char CHK00116[] = "PGMS\\CHK\\CHK00116.DLL";

}  // namespace erp::routines
