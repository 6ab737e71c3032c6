// Call path of the routine PURI0004.
#pragma once

namespace erp::routines {

inline constexpr char PURI0004[] = "PGMS\\PUR\\PURI0004.DLL";

}  // namespace erp::routines
