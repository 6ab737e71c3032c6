// Call path of the routine MTLI0011.
#pragma once

namespace erp::routines {

inline constexpr char MTLI0011[] = "PGMS\\MTL\\MTLI0011.DLL";

}  // namespace erp::routines
