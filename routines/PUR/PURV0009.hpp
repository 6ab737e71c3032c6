// Call path of the routine PURV0009.
#pragma once

namespace erp::routines {

inline constexpr char PURV0009[] = "PGMS\\PUR\\PURV0009.DLL";

}  // namespace erp::routines
