// Call path of the routine PURP0008.
#pragma once

namespace erp::routines {

inline constexpr char PURP0008[] = "PGMS\\PUR\\PURP0008.DLL";

}  // namespace erp::routines
