// Call path of the routine PURP0014.
#pragma once

namespace erp::routines {

inline constexpr char PURP0014[] = "PGMS\\PUR\\PURP0014.DLL";

}  // namespace erp::routines
