// Call path of the routine PURP0010.
#pragma once

namespace erp::routines {

inline constexpr char PURP0010[] = "PGMS\\PUR\\PURP0010.DLL";

}  // namespace erp::routines
