// Call path of the routine PURV0010.
#pragma once

namespace erp::routines {

inline constexpr char PURV0010[] = "PGMS\\PUR\\PURV0010.DLL";

}  // namespace erp::routines
