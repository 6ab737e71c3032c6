// Call path of the routine LKPR0026.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0026[] = "PGMS\\LKP\\LKPR0026.DLL";

}  // namespace erp::routines
