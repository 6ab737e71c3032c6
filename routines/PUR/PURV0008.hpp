// Call path of the routine PURV0008.
#pragma once

namespace erp::routines {

inline constexpr char PURV0008[] = "PGMS\\PUR\\PURV0008.DLL";

}  // namespace erp::routines
