// Call path of the routine CHK00212.
#pragma once

namespace erp::routines {

inline constexpr char CHK00212[] = "PGMS\\CHK\\CHK00212.DLL";

}  // namespace erp::routines
