// Call path of the routine PURP0007.
#pragma once

namespace erp::routines {

inline constexpr char PURP0007[] = "PGMS\\PUR\\PURP0007.DLL";

}  // namespace erp::routines
