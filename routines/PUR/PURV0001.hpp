// Call path of the routine PURV0001.
#pragma once

namespace erp::routines {

inline constexpr char PURV0001[] = "PGMS\\PUR\\PURV0001.DLL";

}  // namespace erp::routines
