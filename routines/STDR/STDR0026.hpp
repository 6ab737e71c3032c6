// Call path of the routine STDR0026.
#pragma once

namespace erp::routines {

inline constexpr char STDR0026[] = "PGMS\\STDR0026.DLL";

}  // namespace erp::routines
