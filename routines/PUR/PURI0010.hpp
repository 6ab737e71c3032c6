// Call path of the routine PURI0010.
#pragma once

namespace erp::routines {

inline constexpr char PURI0010[] = "PGMS\\PUR\\PURI0010.DLL";

}  // namespace erp::routines
