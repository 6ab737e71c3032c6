// Call path of the routine CHK00154.
#pragma once

namespace erp::routines {

inline constexpr char CHK00154[] = "PGMS\\CHK\\CHK00154.DLL";

}  // namespace erp::routines
