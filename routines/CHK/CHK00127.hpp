// Call path of the routine CHK00127.
#pragma once

namespace erp::routines {

inline constexpr char CHK00127[] = "PGMS\\CHK\\CHK00127.DLL";

}  // namespace erp::routines
