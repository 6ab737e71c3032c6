// Call path of the routine CHK00190.
#pragma once

namespace erp::routines {

inline constexpr char CHK00190[] = "PGMS\\CHK\\CHK00190.DLL";

}  // namespace erp::routines
