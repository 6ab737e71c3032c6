// Call path of the routine CHK00163.
#pragma once

namespace erp::routines {

inline constexpr char CHK00163[] = "PGMS\\CHK\\CHK00163.DLL";

}  // namespace erp::routines
