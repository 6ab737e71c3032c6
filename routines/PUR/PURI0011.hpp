// Call path of the routine PURI0011.
#pragma once

namespace erp::routines {

inline constexpr char PURI0011[] = "PGMS\\PUR\\PURI0011.DLL";

}  // namespace erp::routines
