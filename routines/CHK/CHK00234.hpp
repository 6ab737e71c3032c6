// Call path of the routine CHK00234.
#pragma once

namespace erp::routines {

inline constexpr char CHK00234[] = "PGMS\\CHK\\CHK00234.DLL";

}  // namespace erp::routines
