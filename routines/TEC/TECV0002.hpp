// Call path of the routine TECV0002.
#pragma once

namespace erp::routines {

inline constexpr char TECV0002[] = "PGMS\\TEC\\TECV0002.DLL";

}  // namespace erp::routines
