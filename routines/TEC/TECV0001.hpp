// Call path of the routine TECV0001.
#pragma once

namespace erp::routines {

inline constexpr char TECV0001[] = "PGMS\\TEC\\TECV0001.DLL";

}  // namespace erp::routines
