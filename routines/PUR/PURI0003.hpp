// Call path of the routine PURI0003.
#pragma once

namespace erp::routines {

inline constexpr char PURI0003[] = "PGMS\\PUR\\PURI0003.DLL";

}  // namespace erp::routines
