// Call path of the routine PURV0002.
#pragma once

namespace erp::routines {

inline constexpr char PURV0002[] = "PGMS\\PUR\\PURV0002.DLL";

}  // namespace erp::routines
