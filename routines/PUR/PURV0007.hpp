// Call path of the routine PURV0007.
#pragma once

namespace erp::routines {

inline constexpr char PURV0007[] = "PGMS\\PUR\\PURV0007.DLL";

}  // namespace erp::routines
