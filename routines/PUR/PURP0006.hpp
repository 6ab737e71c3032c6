// Call path of the routine PURP0006.
#pragma once

namespace erp::routines {

inline constexpr char PURP0006[] = "PGMS\\PUR\\PURP0006.DLL";

}  // namespace erp::routines
