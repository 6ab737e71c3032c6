// Call path of the routine PURP0009.
#pragma once

namespace erp::routines {

inline constexpr char PURP0009[] = "PGMS\\PUR\\PURP0009.DLL";

}  // namespace erp::routines
