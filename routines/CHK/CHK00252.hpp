// Call path of the routine CHK00252.
#pragma once

namespace erp::routines {

inline constexpr char CHK00252[] = "PGMS\\CHK\\CHK00252.DLL";

}  // namespace erp::routines
