// Call path of the routine PURP0001.
#pragma once

namespace erp::routines {

inline constexpr char PURP0001[] = "PGMS\\PUR\\PURP0001.DLL";

}  // namespace erp::routines
