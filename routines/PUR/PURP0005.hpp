// Call path of the routine PURP0005.
#pragma once

namespace erp::routines {

inline constexpr char PURP0005[] = "PGMS\\PUR\\PURP0005.DLL";

}  // namespace erp::routines
