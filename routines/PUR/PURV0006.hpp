// Call path of the routine PURV0006.
#pragma once

namespace erp::routines {

inline constexpr char PURV0006[] = "PGMS\\PUR\\PURV0006.DLL";

}  // namespace erp::routines
