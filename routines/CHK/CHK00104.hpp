// Call path of the routine CHK00104.
#pragma once

namespace erp::routines {

inline constexpr char CHK00104[] = "PGMS\\CHK\\CHK00104.DLL";

}  // namespace erp::routines
