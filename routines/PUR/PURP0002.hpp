// Call path of the routine PURP0002.
#pragma once

namespace erp::routines {

inline constexpr char PURP0002[] = "PGMS\\PUR\\PURP0002.DLL";

}  // namespace erp::routines
