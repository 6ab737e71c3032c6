// Call path of the routine CHK00096.
#pragma once

namespace erp::routines {

inline constexpr char CHK00096[] = "PGMS\\CHK\\CHK00096.DLL";

}  // namespace erp::routines
