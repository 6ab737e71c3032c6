// Call path of the routine LKPW0026.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0026[] = "PGMS\\LKP\\LKPW0026.DLL";

}  // namespace erp::routines
