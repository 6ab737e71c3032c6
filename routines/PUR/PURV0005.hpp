// Call path of the routine PURV0005.
#pragma once

namespace erp::routines {

inline constexpr char PURV0005[] = "PGMS\\PUR\\PURV0005.DLL";

}  // namespace erp::routines
