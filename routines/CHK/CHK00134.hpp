// Call path of the routine CHK00134.
#pragma once

namespace erp::routines {

inline constexpr char CHK00134[] = "PGMS\\CHK\\CHK00134.DLL";

}  // namespace erp::routines
