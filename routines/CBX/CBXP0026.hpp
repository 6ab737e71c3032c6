// Call path of the routine CBXP0026.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0026[] = "PGMS\\CBX\\CBXP0026.DLL";

}  // namespace erp::routines
